#pragma once
// A text element as the label creates one, for the text panel tests.
#include "document/settings/SLText.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"

#include <QString>
#include <memory>

namespace paneltest {

// A created text element with the given content.
inline std::shared_ptr<WdText> makeText(WdLabel &label, const QString &content)
{
    SLText settings;
    auto t = std::dynamic_pointer_cast<WdText>(label.createChild(0x20, &settings));
    if (t)
        t->setContent(content);
    return t;
}

} // namespace paneltest
