#pragma once

#include <QByteArray>
#include <memory>

class DeviceObject;
class Product;

// One reply read from a desktop printer over USB: the bytes and a state
// (66: the read failed, 1: bytes came).
//
// The bytes handed on (getData) are not always the reply itself: a reply
// that holds a status word the printer sends on its own ("SSSGETCAP", …) is
// replaced by the next reply, read a moment later, and while a factory
// restore is pending a reply that is not the restore's answer is replaced by
// the next one. Those decisions use the connected printer's flags.
class ReceiveDataInfo {
public:
    static constexpr int kFailState = 66;
    static constexpr int kDataState = 1;
    // How long a replaced reply waits before the next read.
    static constexpr int kStatusRereadDelayMs = 1000;
    static constexpr int kPrintingRereadDelayMs = 2000;
    static constexpr int kRestoreRereadDelayMs = 2000;

    ReceiveDataInfo() = default;
    explicit ReceiveDataInfo(int state);
    ReceiveDataInfo(const char *bytes, int length, qint8 state);

    static ReceiveDataInfo getInfoByFailState();
    static ReceiveDataInfo getInfoByData(const char *bytes, int length);
    static ReceiveDataInfo getInfoByData(const QByteArray &bytes);

    int innerState() const { return m_innerState; }
    void setInnerState(int state) { m_innerState = state; }
    const QByteArray &data() const { return m_data; }
    void setData(const QByteArray &data);
    int getLength() const { return int(m_data.size()); }
    bool isFailure() const { return m_innerState == kFailState; }

    // What a reply decides, given the state of the printer it came from.
    struct Context {
        std::shared_ptr<Product> printer;     // the connected printer (may be null)
        std::shared_ptr<DeviceObject> device; // its USB device, for the re-read
        bool isBT = false;
        bool isRestore = false;
        bool isUpdating = false;
    };
    struct Answer {
        QByteArray bytes;
        bool markBT = false;       // the printer speaks the "SSS" command set
        bool clearRestore = false; // the restore's answer has been taken
    };
    // A snapshot of the connected printer (call on the main thread).
    static Context connectedPrinterContext();
    // Chooses the answer bytes; may wait and read once more from
    // context.device (call on a worker, never on the main thread).
    Answer resolveAnswer(const Context &context) const;
    // Writes the answer's flag changes into the context's printer.
    static void applyAnswer(const Answer &answer, const Context &context);

    // The answer bytes for the connected printer: resolves, applies and keeps
    // the result, so a second call gives the same bytes without reading.
    QByteArray getData();
    // The answer without its 6-byte header, and its length.
    QByteArray getReceiveData();
    int getReceiveDataLength();

private:
    int m_innerState = 0;
    QByteArray m_data;
    bool m_resolved = false;
    QByteArray m_answer;
};
