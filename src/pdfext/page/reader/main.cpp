// The PDF reader the program starts for each PDF file the user imports:
//   tabrino-pdf-reader -- <file>
// It opens the file, checks its pages and draws the first, and answers on
// standard output in the frames `PdfIsolatedOpen` reads. The program that
// started it kills it when it takes too long.
#include "pdfext/page/PdfIsolatedOpen.h"

#include <QFile>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // The file is the one argument after "--": a name that looks like an
    // option is still a file name.
    if (argc != 3 || std::string_view(argv[1]) != "--") {
        std::fprintf(stderr, "usage: tabrino-pdf-reader -- <file>\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees the program's name only: no file name is taken for one of its options.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return PdfIsolatedOpen::runReader(path, [](const QByteArray &frame) {
        const char *at = frame.constData();
        qsizetype left = frame.size();
        while (left > 0) {
            const ssize_t n = ::write(STDOUT_FILENO, at, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ::_exit(3);
            at += n;
            left -= n;
        }
    });
}
