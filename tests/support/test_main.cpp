#include "support/MissRecorder.h"
#include "support/TestEnv.h"
#include "pdf/PdfIsolatedOpen.h"

#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Widgets are tested without a screen unless a test program asks for X.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnv::setUpProcessHome();
    // Imported PDF files are opened by the reader program of this build.
    PdfIsolatedOpen::setProgram(QStringLiteral(TABRINO_PDF_READER));

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrino"));
    QApplication::setOrganizationName(QStringLiteral("Tabrino"));
    ::testing::UnitTest::GetInstance()->listeners().Append(new MissRecorder);
    const int result = RUN_ALL_TESTS();
    // A recorded test that showed an untranslated text fails its program.
    return result != 0 ? result : (MissRecorder::sawMisses() ? 1 : 0);
}
