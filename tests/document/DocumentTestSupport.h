#pragma once
// Helpers the document tests share: an XML text read as the file reader reads
// it, a fresh run of the preferences, and a cap on the size of written files.
#include "context/WdConfigHelper.h"
#include "document/file/DzXML.h"
#include "support/TestEnv.h"

#include <QByteArray>
#include <QString>
#include <csignal>
#include <sys/resource.h>

namespace documenttest {

inline DzXMLElement::Ptr parse(const QByteArray &xml) { return DzXML().elementWithData(xml); }

// A fresh documents folder and a fresh run of the preferences.
inline QString newRun()
{
    const QString home = TestEnv::freshHome();
    WdConfigHelper::resetForTesting();
    return home;
}

// Writes are refused beyond a file size (also for root, who ignores modes).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

} // namespace documenttest
