// Saving a picture beside a label reads its file; defined with the label so that render stays below it.
#include "render/ImageEffects.h"

#include "label/WdFileLabel.h"
#include "platform/SerialQueue.h"
#include "platform/ThreadHandOver.h"
#include "util/StringExt.h"

namespace Image {

// Finds a free name in the label's folder on a pool thread, then saves on the main queue. After a
// successful save outside the Local folder, a second copy goes to Local and its result is ignored.
// The completion gets the saved file's name with extension, or an empty string on failure.
void saveWithLabel(const QImage &image, const WdFileLabel &label, const QString &extension,
                   SaveCompletion completion)
{
    const QString labelName = String::pathAddExtension(label.fileName(), extension);
    const QString folder = String::fullDocumentPath(label.fileDire());
    const QString local = String::documentPath() + QStringLiteral("/Local");
    HandOver::startInPool([=, completion = std::move(completion)] {
        // The free name found here supplies the base name used for both folders.
        const QString free = checkImageName(labelName, folder);
        MainQueue::async([=] {
            const QString base = String::fileNameWithoutExtension(free);
            saveToDire(image, folder, base, extension, [=](const QString &saved) {
                if (saved.isEmpty()) {
                    if (completion)
                        completion(QString());
                    return;
                }
                if (folder != local)
                    MainQueue::async([=] { saveToDire(image, local, base, extension, [](const QString &) {}); });
                if (completion)
                    completion(String::fileNameWithExtension(saved));
            });
        });
    });
}

} // namespace Image
