// The PDF reader the program starts for the PDF files the user imports:
//   tabrino-pdf-reader --serve
// It takes the file's bytes on standard input, opens them, checks their
// pages and draws the first, then draws the pages the program asks for, and
// answers on standard output in the frames `PdfIsolatedOpen` reads. The
// program kills it when it takes too long, and it ends when the program's
// side of the line closes.
#include "pdf/PdfIsolatedOpen.h"

#include <QGuiApplication>
#include <cstdio>
#include <string_view>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 2 || std::string_view(argv[1]) != "--serve") {
        std::fprintf(stderr, "usage: tabrino-pdf-reader --serve\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees the program's name only.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return PdfIsolatedOpen::runReader(STDIN_FILENO, STDOUT_FILENO);
}
