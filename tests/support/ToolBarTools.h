#pragma once

#include "document_window/SLSideBarView.h"

#include <QString>
#include <gtest/gtest.h>

// The left tool bar's tools by name: the key of the tip a tool shows
// ("文本" Text, "图标" Icon, "二维码" 2D code, "边框" Border…), so that a
// reordered tool bar still gives each test the tool it means.
namespace ToolBarTools {

// The tool's name at a row; empty past the last.
inline QString nameAt(const SLSideBarView *bar, int row)
{
    const auto &models = bar->modelsArr();
    return row >= 0 && row < models.size() ? SLSideBarView::tooltipKey(models[row]->imageName) : QString();
}

// The row of the named tool; -1 (and a failure) when the bar has none.
inline int rowOf(const SLSideBarView *bar, const QString &name)
{
    for (int row = 0; row < bar->modelsArr().size(); ++row)
        if (nameAt(bar, row) == name)
            return row;
    ADD_FAILURE() << "the tool bar has no tool \"" << name.toStdString() << "\"";
    return -1;
}

inline SLSideBarCell *cell(const SLSideBarView *bar, const QString &name) { return bar->cellAt(rowOf(bar, name)); }

} // namespace ToolBarTools
