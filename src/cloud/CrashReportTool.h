#pragma once

#include "cloud/LoginNetWorkTool.h"

#include <QByteArray>
#include <QString>
#include <functional>

// Sends the crash reports earlier runs left behind (the crash handler of
// platform/CrashHandler writes them). Only with usage statistics allowed;
// otherwise they stay on this computer. A report is removed only after the
// service registered it ("success"); a failed upload or registration keeps it
// for the next start.
class CrashReportTool {
public:
    static CrashReportTool &shared();

    // The folder of pending reports; the crash handler's by default.
    void setReportFolder(const QString &folder) { m_reportFolder = folder; }
    QString reportFolder() const;

    // Run once 10 s after the login: sends the pending reports one after
    // another; `done` (optional) runs when all are through.
    void handleCCrashReportWrap(std::function<void()> done = {});
    // One pending report: `done` says whether it was accepted (and removed).
    void handleCCrashReport(const QString &reportPath, std::function<void(bool accepted)> done);
    // Writes the text to "1.crash" in the documents folder and uploads that
    // file; `successBlock` says whether the service registered it.
    void uploadCrashLog(const QString &text, std::function<void(bool accepted)> successBlock);
    // POST <base>/crashLogs/uploadFile: one file part "file", file name
    // "filenameCrash.<extension>", content type "crash".
    void uploadTaskWithFileData(const QByteArray &data, const QString &pathExtension,
                                LoginNetWorkTool::PostCompletion completion);
    // CrashReportRequest with logsUrl, platformId 4 and md5 = the time text.
    void uploadCrashReportWithUrlStr(const QString &urlStr, std::function<void(bool accepted)> done);

    // Larger files are not reports of ours.
    static constexpr qint64 kMaxReportBytes = 1024 * 1024;

private:
    CrashReportTool() = default;
    QString m_reportFolder;
};
