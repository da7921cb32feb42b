/*
 * Collects, per test, the text keys that DzLanguageLookups found no entry for. OnTestStart turns
 * recording on for the tests that records() picks. OnTestEnd takes the misses, turns recording off
 * and prints each one to stderr. It also sets a flag that sawMisses() reports for the whole run.
 * Both flags live at file level, so every listener instance shares them.
 */
#include "support/MissRecorder.h"

#include "util/DzLanguage.h"
#include "util/DzLanguageLookups.h"

#include <QByteArray>
#include <QString>
#include <iostream>

namespace {
bool g_sawMisses = false;
bool g_recording = false;
} // namespace

bool MissRecorder::records(const ::testing::TestInfo &test)
{
    // On the X platform every test is recorded, whatever its name.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb")
        return true;
    // The match is against "Suite.Name", so "Road" anywhere in either part counts.
    const QString names = QString::fromUtf8(test.test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test.name());
    return names.contains(QLatin1String("Road"));
}

bool MissRecorder::sawMisses()
{
    return g_sawMisses;
}

void MissRecorder::OnTestStart(const ::testing::TestInfo &test)
{
    g_recording = records(test);
    DzLanguageLookups::setRecordingMisses(g_recording);
}

void MissRecorder::OnTestEnd(const ::testing::TestInfo &test)
{
    // Tests that were not recorded leave the lookups untouched at their end.
    if (!g_recording)
        return;
    // The misses are taken while recording is still on, and only then is it switched off.
    const QList<DzLanguageLookups::Miss> misses = DzLanguageLookups::takeMisses();
    DzLanguageLookups::setRecordingMisses(false);
    g_recording = false;
    if (misses.isEmpty())
        return;
    // Once set it stays true; a later test with no misses never clears it.
    g_sawMisses = true;
    std::cerr << test.test_suite_name() << "." << test.name() << " showed texts without an entry:\n";
    for (const DzLanguageLookups::Miss &m : misses)
        std::cerr << "  [" << m.folder.toStdString() << "] table " << m.table.toStdString() << ": \""
                  << m.key.toStdString() << "\"\n";
}
