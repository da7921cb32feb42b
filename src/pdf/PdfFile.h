#pragma once

#include <QByteArray>
#include <QList>
#include <QRecursiveMutex>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PdfDoc;

// The boxes of a page by their codes.
enum class PdfBox { Media = 0, Crop = 1, Bleed = 2, Trim = 3, Art = 4 };
inline constexpr int kPdfBoxCount = 5;

// In which directions characters and lines of a language run: 0 unknown,
// 1 left to right, 2 right to left, 3 top to bottom, 4 bottom to top.
struct LanguageDirections {
    int characters = 1;
    int lines = 3;
    bool operator==(const LanguageDirections &) const = default;

    // The directions of a language tag ("ar", "he-IL") as ICU knows them, an
    // unknown line direction and then an unknown character direction
    // completed from the other; no tag gives (1, 3).
    static LanguageDirections forLanguage(const QString &tag);
    // The completion rule alone, on directions a locale reported.
    static LanguageDirections completed(int characters, int lines);
};

// One item of a document outline.
struct PdfOutline {
    QString title;
    // The page its destination (or its go-to action's destination) names;
    // -1 when it names none.
    int pageIndex = -1;
    // The page index of a go-to action into another file, when it has one.
    std::optional<qint64> actionPageIndex;
    QList<PdfOutline> children;
};

// What libqpdf reads from a file: the trailer, the catalogue, the
// permissions and every page's boxes and stored rotation. A file libqpdf
// cannot read gives facts with `readable` false and nothing else.
struct PdfFacts {
    bool readable = false;
    // libqpdf's warnings about the file, kept rather than printed.
    QStringList warnings;

    // The trailer's identifier strings (raw bytes); none without an array.
    std::optional<QList<QByteArray>> fileIDs;

    bool hasCatalogue = false;
    QByteArray pageLayout;                // the name, without its slash
    bool hasViewerPreferences = false;
    QByteArray viewArea;                  // inside the viewer preferences
    std::optional<bool> fitWindow;        // inside the viewer preferences
    std::optional<QString> language;      // "Lang"
    LanguageDirections languageDirections;

    bool encrypted = false;
    bool ownerUnlocked = false;           // opened with the owner password (or none is needed)
    bool allowsPrinting = false;
    bool allowsCommenting = false;

    struct Page {
        // Page space, points, bottom-up: the crop box lies inside the media
        // box, and bleed, trim and art boxes (the crop box when absent) too.
        std::array<QRectF, kPdfBoxCount> boxes;
        int rotation = 0;                 // the stored "Rotate": 0, 90, 180 or 270
    };
    // One per page, in page order; empty when libqpdf sees another number
    // of pages than the page library.
    QList<Page> pages;

    // The outline's root (its items are the children), when the file has one.
    std::optional<PdfOutline> outline;
};

// How far a document is open: locked (it needs a password), open to a user,
// or open to the owner (every permission; also files with no protection).
enum class PdfPermission { Locked = 0, User = 1, Owner = 2 };

// One PDF file as read into memory: its bytes, the password that opened it
// and the facts read from them, plus what a page of it may be given at run
// time (boxes) and the values computed once per page. Shared by the pages of
// the file; usable from any thread.
class PdfFile {
public:
    // `pageCount` is the number of pages the page library found.
    PdfFile(QByteArray bytes, QString path, int pageCount, QString password = {});

    const QByteArray &bytes() const { return m_bytes; }
    // The file it was read from; empty for bytes from elsewhere.
    const QString &path() const { return m_path; }
    int pageCount() const { return m_pageCount; }
    QString password() const;

    // Read on first use, again after a password is taken.
    std::shared_ptr<const PdfFacts> facts() const;
    PdfPermission permission() const;
    bool isLocked() const;
    // Tries `password` on the file: true when it opens the file, and then
    // the facts are read again with it. A password that opens nothing
    // leaves everything as it was.
    bool takePassword(const QString &password);
    // Marks the file as still needing a password (nothing is read).
    void setLocked();

    // What a page was given or computed at run time.
    struct PageState {
        std::array<std::optional<QRectF>, kPdfBoxCount> boxes; // set at run time
        std::optional<QRectF> foregroundBox;
        std::optional<int> intrinsicRotation;
        std::optional<int> characterDirectionAngle;
        std::optional<int> lineDirectionAngle;
        std::optional<QString> text;
        // A copy of the page whose crop box is `copyBox`, for drawing a box
        // the file's crop box does not show.
        std::shared_ptr<PdfDoc> copy;
        QRectF copyBox, copyMedia;
    };
    // Runs `f` on page `index`'s state under the file's lock; nothing for
    // an index outside the file.
    void withPageState(int index, const std::function<void(PageState &)> &f) const;

    // One-page files cut from page `index` by libqpdf: `media` is written
    // as the media box (the file's own when empty); `crop` as the crop box
    // when given, else the crop, bleed, trim and art boxes are removed.
    // Empty when libqpdf cannot read or write it.
    QByteArray onePageFile(int index, const QRectF &media = {}, const std::optional<QRectF> &crop = {}) const;

    // How many pages the file's page tree holds, a node listed twice
    // counted twice (as the page library counts them), read without reading
    // a page. None when libqpdf cannot read the file or the tree holds
    // itself or runs deeper than a page library follows.
    static std::optional<qint64> pageTreeCount(const QByteArray &bytes, const QString &password = {});

private:
    QByteArray m_bytes;
    QString m_path;
    int m_pageCount = 0;

    mutable QRecursiveMutex m_mutex;
    QString m_password;
    bool m_locked = false;
    mutable std::shared_ptr<const PdfFacts> m_facts;
    mutable std::vector<PageState> m_pages;
};
