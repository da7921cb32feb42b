/*
 * Drives small-label printers over a FirmwareUpdateHelper serial link, either the one passed in or
 * the shared one. The static queries each send one request and hand the parsed reply to a block,
 * and getSNNumberArray chains such queries across ports. update() runs the transfer as a state
 * machine. Starting sends the start command with the image length. A single-shot timer then waits
 * for the loader, sendImage listens for the CRC reply before sending the image, and answered()
 * accepts or rejects it. A generation counter is bumped on every start, success and failure, so
 * late callbacks from an earlier run do nothing.
 */
#include "devices/SmallLabelUpdateTool.h"

#include "devices/DesktopPrinterUpdateTool.h"
#include "printer/FirmwareUpdateHelper.h"
#include "printer/SerialPortManager.h"
#include "printer/SmallLabelQuery.h"
#include "render/raster/Data.h"

#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <memory>

using QueryKind = SmallLabelQuery::Kind;

namespace {

// A null link means the shared helper, so every static query works without a tool instance.
FirmwareUpdateHelper &linkOr(FirmwareUpdateHelper *link)
{
    return link ? *link : FirmwareUpdateHelper::shared();
}

const QList<QPair<const char *, QStringList>> &modelTable()
{
    // In the order the codes are compared; the first equal code names the model.
    static const QList<QPair<const char *, QStringList>> table = {
        {"R73", {"039", "096", "115", "116"}},
        {"R73 Pro", {"005"}},
        {"R73A", {"060", "098", "118"}},
        {"R73C", {"001"}},
        {"R73D", {"127"}},
        {"R73F", {"128"}},
        {"R73H", {"047", "106"}},
        {"R73S", {"003", "021", "052", "071", "105", "117", "134"}},
        {"R73X", {"064", "123"}},
        {"R73XS", {"065"}},
        {"R737C", {"011"}},
        {"R76", {"008", "122", "160"}},
        {"R76A", {"066"}},
        {"R76AS", {"067"}},
        {"R76S", {"033"}},
        {"R79S", {"016"}},
        {"R71", {"029"}},
        {"R71F", {"059"}},
        {"R078", {"041"}},
        {"R071", {"042", "045", "061", "062", "120", "194"}},
        {"R074", {"043"}},
        {"R007", {"002", "034"}},
        {"R007S", {"026", "119", "192", "199"}},
        {"R037", {"009", "158", "193"}},
        {"R035", {"038"}},
        {"R377", {"006", "086", "104", "121", "197"}},
        {"R375", {"017"}},
        {"R371", {"053"}},
        {"R308", {"056", "156"}},
        {"R304", {"057", "157"}},
        {"R337", {"054", "155", "198"}},
        {"R337S", {"058"}},
        {"R227", {"148"}},
        {"W2077", {"007"}},
        {"G0777", {"012"}},
        {"G6777", {"068"}},
        {"G5777", {"019", "023"}},
    };
    return table;
}

} // namespace

SmallLabelUpdateTool::SmallLabelUpdateTool(FirmwareUpdateHelper *link, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_path(DesktopPrinterUpdateTool::defaultImagePath())
    , m_ticker(new QTimer(this))
    , m_wait(new QTimer(this))
{
    m_wait->setSingleShot(true);
    connect(m_ticker, &QTimer::timeout, this, &SmallLabelUpdateTool::thimerAction);
    connect(m_wait, &QTimer::timeout, this, &SmallLabelUpdateTool::sendImage);
}

// While a transfer runs the link may still wait for the CRC answer; clearing its callback ends
// that wait, as fail() does.
SmallLabelUpdateTool::~SmallLabelUpdateTool()
{
    if (isRunning())
        link().setSendDataCallBack(nullptr);
}

FirmwareUpdateHelper &SmallLabelUpdateTool::link() const
{
    return linkOr(m_link);
}

QString SmallLabelUpdateTool::getDeviceNameWith(const QString &code)
{
    // Built once on first use. The contains check keeps the first name met for a code, which
    // honours the table's order rule. An unknown code gives an empty string from QHash::value.
    static const QHash<QString, QString> byCode = [] {
        QHash<QString, QString> map;
        for (const auto &entry : modelTable())
            for (const QString &c : entry.second)
                if (!map.contains(c))
                    map.insert(c, QString::fromLatin1(entry.first));
        return map;
    }();
    return byCode.value(code);
}

void SmallLabelUpdateTool::getFirmwareVersion(std::function<void(const std::optional<QString> &)> block,
                                              FirmwareUpdateHelper *link)
{
    linkOr(link).query(QueryKind::Version, [block](const std::optional<QByteArray> &reply) {
        if (block)
            block(reply ? SmallLabelQuery::versionText(*reply) : std::nullopt);
    });
}

void SmallLabelUpdateTool::getIsOpenLid(std::function<void(bool)> block, FirmwareUpdateHelper *link)
{
    // No reply, or one the parser cannot read, counts as false, so a failed query reads as lid
    // closed.
    linkOr(link).query(QueryKind::Lid, [block](const std::optional<QByteArray> &reply) {
        if (block)
            block(reply && SmallLabelQuery::isLidOpen(*reply).value_or(false));
    });
}

void SmallLabelUpdateTool::getIsOutOfPaper(std::function<void(bool)> block, FirmwareUpdateHelper *link)
{
    // As with the lid, a missing or unreadable reply reads as paper present.
    linkOr(link).query(QueryKind::Paper, [block](const std::optional<QByteArray> &reply) {
        if (block)
            block(reply && SmallLabelQuery::isOutOfPaper(*reply).value_or(false));
    });
}

void SmallLabelUpdateTool::getSNNumber(std::function<void(const std::optional<QString> &)> block,
                                       FirmwareUpdateHelper *link)
{
    linkOr(link).query(QueryKind::SerialNumber, [block](const std::optional<QByteArray> &reply) {
        if (block)
            block(reply ? SmallLabelQuery::serialNumberText(*reply) : std::nullopt);
    });
}

void SmallLabelUpdateTool::getSNNumberArray(std::function<void(const QStringList &)> block, FirmwareUpdateHelper *link)
{
    FirmwareUpdateHelper &serial = linkOr(link);
    const QStringList ports = serial.serialPortManager().availablePorts();
    auto codes = std::make_shared<QStringList>();
    // One port after the other: the link answers one question at a time.
    auto next = std::make_shared<std::function<void(int)>>();
    *next = [&serial, ports, codes, block, next](int index) {
        // Past the last port, every gathered code is reported; for example, two ports that both
        // answer give a two-element list.
        if (index >= ports.size()) {
            if (block)
                block(*codes);
            *next = nullptr;
            return;
        }
        serial.openWithSerialPort(ports[index]);
        serial.query(QueryKind::SerialNumber, [codes, block, next, index](const std::optional<QByteArray> &reply) {
            const auto code = reply ? SmallLabelQuery::seriesCode(*reply) : std::nullopt;
            // The first port with no reply or no series code ends the scan: later ports are not
            // asked, and only the codes so far are reported.
            if (!code) {
                if (block)
                    block(*codes);
                *next = nullptr;
                return;
            }
            codes->append(*code);
            (*next)(index + 1);
        });
    };
    (*next)(0);
}

bool SmallLabelUpdateTool::isRunning() const
{
    // Idle, Done and Failed are the resting states; any other state means a transfer is in flight.
    return m_state != State::Idle && m_state != State::Done && m_state != State::Failed;
}

void SmallLabelUpdateTool::setState(State state)
{
    // An unchanged state emits nothing, so stateChanged fires once per real transition.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void SmallLabelUpdateTool::report(float value)
{
    if (m_callBack)
        m_callBack(value);
}

void SmallLabelUpdateTool::update(UpdateCallBack callBack)
{
    // A second update during a transfer is ignored, and its callback is not stored.
    if (isRunning())
        return;
    m_callBack = std::move(callBack);
    // The generation is bumped first, so callbacks of any earlier run are stale from here on.
    ++m_generation;
    m_ticks = 0;
    setState(State::Starting);
    QFile file(m_path);
    // An unreadable or empty file fails at once; fail() still reports -100 because the state is
    // already Starting.
    m_image = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (m_image.isEmpty()) {
        fail();
        return;
    }
    FirmwareUpdateHelper &serial = link();
    // A callback left from an earlier use of the link is cleared before the start command goes
    // out.
    serial.setSendDataCallBack(nullptr);
    serial.open();
    if (!serial.sendData(SmallLabelQuery::firmwareStart(quint32(m_image.size())))) {
        fail();
        return;
    }
    m_ticker->start(m_timings.tickMs);
    // Reports 10 at once. The ticker then adds 10 per tick up to 60 on the sixth tick and stops
    // itself on the seventh.
    thimerAction(); // the first tick at once
    setState(State::WaitingForLoader);
    // The image goes out only when this single-shot timer fires, which gives the printer
    // loaderWaitMs (6000 by default) to switch to its loader.
    m_wait->start(m_timings.loaderWaitMs);
}

void SmallLabelUpdateTool::thimerAction()
{
    ++m_ticks;
    // Tick n reports n*10 for n from 1 to 6 (10, 20 … 60); nothing is reported after that.
    if (m_ticks <= 6)
        report(float(m_ticks * 10));
    if (m_ticks >= 7)
        m_ticker->stop();
}

void SmallLabelUpdateTool::sendImage()
{
    // A timeout that arrives in any other state, for example after cancel, does nothing.
    if (m_state != State::WaitingForLoader)
        return;
    setState(State::Sending);
    FirmwareUpdateHelper &serial = link();
    // The captured generation and the guarded pointer together drop a reply that comes after
    // cancel, failure, success or destruction of the tool.
    const quint64 generation = m_generation;
    QPointer<SmallLabelUpdateTool> self(this);
    // Listen first: the answer may come as soon as the last byte is in.
    serial.awaitReply(QueryKind::FirmwareCrc, m_timings.answerWaitMs, [self, generation](const std::optional<QByteArray> &reply) {
        if (self && self->m_generation == generation)
            self->answered(reply);
    });
    if (!serial.sendData(m_image)) {
        fail();
        return;
    }
    setState(State::Asking);
}

void SmallLabelUpdateTool::answered(const std::optional<QByteArray> &reply)
{
    // Sending is accepted as well as Asking because the reply can arrive before sendData has
    // returned.
    if (m_state != State::Asking && m_state != State::Sending)
        return;
    const auto crc = reply ? SmallLabelQuery::firmwareCrc(*reply) : std::nullopt;
    // Success needs the reply's CRC to equal the CRC-32 of exactly the bytes read from the file.
    if (crc && *crc == quint32(Data::crc32(m_image))) {
        link().sendData(SmallLabelQuery::firmwareAccept());
        // Bumping the generation before Done makes any further reply from the link stale.
        ++m_generation;
        m_ticker->stop();
        m_image.clear();
        setState(State::Done);
        report(70);
        return;
    }
    // A wrong check value: the printer must not keep this image. No answer
    // at all: it hears the same, in case it is still listening.
    link().sendData(SmallLabelQuery::firmwareReject());
    fail();
}

void SmallLabelUpdateTool::fail()
{
    if (!isRunning())
        return;
    // Only these two states have a reply wait pending on the link that needs clearing.
    const bool wasAsking = m_state == State::Asking || m_state == State::Sending;
    ++m_generation;
    m_ticker->stop();
    m_wait->stop();
    m_image.clear();
    if (wasAsking)
        link().setSendDataCallBack(nullptr); // ends the wait for the answer
    setState(State::Failed);
    // Reported once per run: after Failed, isRunning() is false, so a later fail() or cancel()
    // returns early.
    report(-100);
}

void SmallLabelUpdateTool::cancel()
{
    fail();
}
