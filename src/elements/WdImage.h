#pragma once

#include "document/WdContentObject.h"

#include <QImage>
#include <memory>
#include <optional>

class DzXMLElement;

// The image element: a picture on the label, chosen by the user or a logo
// from the material library. `content` is either the name of a picture file
// in the label's folder or the picture itself as Base64 text of its PNG data
// (a text of 50 characters or more). Pictures are embedded when the label is
// written, so a label file never depends on a file name.
//
// Observed keys (besides the bases'): "borderDisplay", "borderColor",
// "borderHeight", "imageEffect", "antiColor".
class WdImage : public WdContentObject {
    Q_OBJECT
    Q_PROPERTY(bool borderDisplay READ borderDisplay WRITE setBorderDisplay)
    Q_PROPERTY(double borderHeight READ borderHeight WRITE setBorderHeight)
    Q_PROPERTY(std::optional<QString> borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(qint64 imageEffect READ imageEffect WRITE setImageEffect)
    Q_PROPERTY(bool antiColor READ antiColor WRITE setAntiColor)
    Q_PROPERTY(bool isLogoType READ isLogoType WRITE setIsLogoType)
public:
    // Selects the plain base defaults instead of a new picture's (readers).
    struct BaseInit {};

    // A new picture: no frame (2 pt wide, black, when switched on), no effect.
    explicit WdImage(QObject *parent = nullptr);
    explicit WdImage(BaseInit, QObject *parent = nullptr);
    ~WdImage() override;

    bool borderDisplay() const { return m_borderDisplay; }
    void setBorderDisplay(bool v);
    // Frame line width, mm.
    double borderHeight() const { return m_borderHeight; }
    void setBorderHeight(double v);
    // The frame colour; the edited label's roll colour while it knows one.
    std::optional<QString> borderColor() const;
    void setBorderColor(const std::optional<QString> &v);
    const std::optional<QString> &getOrginalBorderColor() const { return m_borderColor; }
    // 0 none, 1 gray.
    qint64 imageEffect() const { return m_imageEffect; }
    void setImageEffect(qint64 v);
    bool antiColor() const { return m_antiColor; }
    void setAntiColor(bool v);
    bool isLogoType() const { return m_isLogoType; }
    void setIsLogoType(bool v);

    double minWidth() const override { return 2.0; }
    double minHeight() const override { return 2.0; }
    // 40 x 28 mm at the printable origin, a smaller square on small labels.
    void resetRect() override;

    // A copy 1 mm right and down (where it stays printable), without groupID.
    std::shared_ptr<WdImage> copy() const;

    // The "Image" record: the picture is embedded (Base64 PNG); a reference
    // that does not load is written as read; "NULL" when there is no content.
    std::shared_ptr<Records::Record> info() const override;
    // Reads an "Image" (or "Logo") element of a label file into a new element.
    static std::shared_ptr<WdImage> initWithElement(const DzXMLElement &element);
    // The file name is not used; the shape the label reader calls.
    static std::shared_ptr<WdImage> initWithElement(const DzXMLElement &element, const QString &fileName);
    static std::shared_ptr<WdImage> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                    const QString &version);

    void initClassTypeAndAddObserver() override;

    // ---- the picture behind the content ----

    // Whether a content text is the picture itself (Base64) rather than a file name.
    static bool isBase64Content(const QString &content);
    // Whether a text is well-formed Base64 (line breaks and blanks allowed).
    static bool isValidBase64(const QString &text);
    // The picture file a content names inside `folder`, or nullopt when the
    // content is not a plain file name (a path, "." or "..") or leaves the folder.
    static std::optional<QString> pictureFilePath(const QString &content, const QString &folder);
    // The folder of the element's label (or of the edited label) that holds
    // its picture files; empty when there is no label.
    QString pictureFolder() const;
    // The picture the content stands for; a null image when there is none
    // (missing or unreadable file, a name outside the label's folder, broken Base64).
    QImage picture() const;
    // The content as the file carries it: Base64 PNG text, the content
    // unchanged when its picture does not load, or "NULL" for none.
    QString embeddedContent() const;

    static const QStringList &observedKeys();

private:
    void readElement(const DzXMLElement &element);

    bool m_borderDisplay = false;
    double m_borderHeight = 0;
    std::optional<QString> m_borderColor;
    qint64 m_imageEffect = 0;
    bool m_antiColor = false;
    bool m_isLogoType = false;
};

using WdImagePtr = std::shared_ptr<WdImage>;
