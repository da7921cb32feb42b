// TextStringBuilder's read of the edited label; defined with the label so that render stays below it.
#include "render/TextStringBuilder.h"

#include "context/MenuHelper.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"

#include <QCoreApplication>
#include <QThread>

bool TextStringBuilder::editedTextIsEditing()
{
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label || label->selectedChildren().isEmpty())
        return false;
    const auto *text = dynamic_cast<const WdText *>(label->selectedChildren().first().get());
    return text && text->isEdit();
}
