#include "render/raster/LLOpenCVWrapper.h"

#include <QtGlobal>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// BT.601 luma in 14-bit fixed point, rounded: the same integers OpenCV's
// 8-bit RGB-to-gray conversion uses.
constexpr uint32_t kR2Y = 4899;
constexpr uint32_t kG2Y = 9617;
constexpr uint32_t kB2Y = 1868;

inline uint8_t luma(uint32_t r, uint32_t g, uint32_t b)
{
    return uint8_t((r * kR2Y + g * kG2Y + b * kB2Y + 8192) >> 14);
}

// round(x / 255) for x in 0..65025.
inline uint32_t div255(uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

#if defined(__SSE2__)
// Luma of 4 pixels 0xAARRGGBB (premultiplied ones first laid on white), as
// 32-bit lanes, with the same integers as luma().
template<bool Premultiplied>
inline __m128i luma4(__m128i px)
{
    const __m128i zero = _mm_setzero_si128();
    if constexpr (Premultiplied) {
        const __m128i paper = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(px, 24));
        const __m128i rgb = _mm_or_si128(paper, _mm_or_si128(_mm_slli_epi32(paper, 8), _mm_slli_epi32(paper, 16)));
        px = _mm_adds_epu8(px, rgb);
    }
    // Bytes in memory: B, G, R, A.
    const __m128i coef = _mm_set_epi16(0, short(kR2Y), short(kG2Y), short(kB2Y), 0, short(kR2Y), short(kG2Y),
                                       short(kB2Y));
    const __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi8(px, zero), coef);
    const __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi8(px, zero), coef);
    // Each pixel is the sum of two neighbouring lanes.
    const __m128i sumLo = _mm_shuffle_epi32(_mm_add_epi32(lo, _mm_srli_epi64(lo, 32)), _MM_SHUFFLE(3, 1, 2, 0));
    const __m128i sumHi = _mm_shuffle_epi32(_mm_add_epi32(hi, _mm_srli_epi64(hi, 32)), _MM_SHUFFLE(3, 1, 2, 0));
    const __m128i sum = _mm_unpacklo_epi64(sumLo, sumHi);
    return _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(8192)), 14);
}

// Eight pixels at a time; returns how many pixels were done.
template<bool Premultiplied>
int lumaRowSse2(const uint32_t *px, int w, uint8_t *out)
{
    int x = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i white = _mm_set1_epi32(-1);
    const __m128i black = _mm_set1_epi32(int(0xFF000000u));
    for (; x + 8 <= w; x += 8) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i *>(px + x));
        const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(px + x + 4));
        // Most of a page is bare paper (white, or transparent when
        // premultiplied: luma 255) and solid black ink (luma 0); eight such
        // pixels need no arithmetic.
        __m128i paperA = _mm_cmpeq_epi32(pa, white);
        __m128i paperB = _mm_cmpeq_epi32(pb, white);
        if constexpr (Premultiplied) {
            paperA = _mm_or_si128(paperA, _mm_cmpeq_epi32(pa, zero));
            paperB = _mm_or_si128(paperB, _mm_cmpeq_epi32(pb, zero));
        }
        const __m128i plainA = _mm_or_si128(paperA, _mm_cmpeq_epi32(pa, black));
        const __m128i plainB = _mm_or_si128(paperB, _mm_cmpeq_epi32(pb, black));
        if (_mm_movemask_epi8(_mm_and_si128(plainA, plainB)) == 0xFFFF) {
            const __m128i words = _mm_packs_epi32(paperA, paperB);
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + x), _mm_packs_epi16(words, words));
            continue;
        }
        const __m128i a = luma4<Premultiplied>(pa);
        const __m128i b = luma4<Premultiplied>(pb);
        const __m128i words = _mm_packs_epi32(a, b);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(words, words));
    }
    return x;
}
#endif

bool openCVWrapperUsable(const QImage &image)
{
    if (image.isNull())
        return false;
    const qint64 w = image.width();
    const qint64 h = image.height();
    return w > 0 && h > 0 && w <= LLOpenCVWrapper::kMaxSide && h <= LLOpenCVWrapper::kMaxSide
           && w * h <= LLOpenCVWrapper::kMaxPixels;
}

// Reads gray rows of any image, composited onto white paper: a transparent
// pixel is paper, not ink. Formats it cannot read as they are are converted
// a band of rows at a time, so no copy of the whole image is made.
class GrayReader {
public:
    explicit GrayReader(const QImage &in)
    {
        switch (in.format()) {
        case QImage::Format_Grayscale8:
            m_image = in;
            m_kind = Kind::Gray8;
            break;
        case QImage::Format_RGB32:
            m_image = in;
            m_kind = Kind::Rgb32;
            break;
        case QImage::Format_ARGB32:
            m_image = in;
            m_kind = Kind::Argb32;
            break;
        case QImage::Format_ARGB32_Premultiplied:
            m_image = in;
            m_kind = Kind::Argb32Pre;
            break;
        case QImage::Format_Grayscale16:
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
            m_source = in;
            m_target = QImage::Format_Grayscale8;
            m_kind = Kind::Gray8;
            break;
        default:
            m_source = in;
            m_target = in.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
            m_kind = in.hasAlphaChannel() ? Kind::Argb32Pre : Kind::Rgb32;
            break;
        }
        m_width = in.width();
        if (!m_source.isNull())
            convertBandAt(0);
    }

    bool ok() const { return !m_image.isNull(); }
    bool isGray() const { return m_kind == Kind::Gray8; }
    const uint8_t *grayScanLine(int y) const { return line(y); }

    // Writes the gray values of row y into out (width bytes).
    void row(int y, uint8_t *out) const
    {
        const uint8_t *line = this->line(y);
        const int w = m_width;
        switch (m_kind) {
        case Kind::Gray8:
            std::memcpy(out, line, size_t(w));
            break;
        case Kind::Rgb32: {
            const auto *px = reinterpret_cast<const uint32_t *>(line);
            int x = 0;
#if defined(__SSE2__)
            x = lumaRowSse2<false>(px, w, out);
#endif
            for (; x < w; ++x) {
                const uint32_t p = px[x];
                out[x] = luma((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            }
            break;
        }
        case Kind::Argb32Pre: {
            const auto *px = reinterpret_cast<const uint32_t *>(line);
            int x = 0;
#if defined(__SSE2__)
            x = lumaRowSse2<true>(px, w, out);
#endif
            for (; x < w; ++x) {
                const uint32_t p = px[x];
                // Premultiplied colour over white: c + (255 - a).
                const uint32_t paper = 255 - (p >> 24);
                const uint32_t r = std::min<uint32_t>(((p >> 16) & 0xFF) + paper, 255);
                const uint32_t g = std::min<uint32_t>(((p >> 8) & 0xFF) + paper, 255);
                const uint32_t b = std::min<uint32_t>((p & 0xFF) + paper, 255);
                out[x] = luma(r, g, b);
            }
            break;
        }
        case Kind::Argb32: {
            const auto *px = reinterpret_cast<const uint32_t *>(line);
            for (int x = 0; x < w; ++x) {
                const uint32_t p = px[x];
                const uint32_t a = p >> 24;
                if (a == 255) {
                    out[x] = luma((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
                    continue;
                }
                const uint32_t paper = 255 * (255 - a);
                out[x] = luma(div255(((p >> 16) & 0xFF) * a + paper), div255(((p >> 8) & 0xFF) * a + paper),
                              div255((p & 0xFF) * a + paper));
            }
            break;
        }
        }
    }

private:
    // Rows converted at a time.
    static constexpr int kBandRows = 32;

    const uint8_t *line(int y) const
    {
        if (m_source.isNull())
            return m_image.constScanLine(y);
        if (y < m_top || y >= m_top + m_image.height())
            convertBandAt(y);
        return m_image.constScanLine(y - m_top);
    }

    // Converts the band of rows that holds row y; each pixel converts on its
    // own, so the band's rows are those of the whole image converted.
    void convertBandAt(int y) const
    {
        m_top = y - y % kBandRows;
        const int rows = std::min(kBandRows, m_source.height() - m_top);
        m_image = m_source.copy(0, m_top, m_width, rows).convertToFormat(m_target);
    }

    enum class Kind { Gray8, Rgb32, Argb32, Argb32Pre };
    QImage m_source; // set for a format converted band by band
    QImage::Format m_target = QImage::Format_Invalid;
    mutable QImage m_image;
    mutable int m_top = 0;
    Kind m_kind = Kind::Gray8;
    int m_width = 0;
};

// Bit order within a byte reversed: movemask puts the first pixel in bit 0,
// rasters want it in bit 7.
constexpr std::array<uint8_t, 256> makeReverseTable()
{
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        int r = 0;
        for (int b = 0; b < 8; ++b)
            if (i & (1 << b))
                r |= 0x80 >> b;
        t[size_t(i)] = uint8_t(r);
    }
    return t;
}
constexpr std::array<uint8_t, 256> kReverse = makeReverseTable();

enum class Bit { WhiteFrom127, BlackTo126, WhiteAbove174 };

template<Bit B>
inline bool bitOf(uint8_t g)
{
    if constexpr (B == Bit::WhiteFrom127)
        return g >= 127;
    else if constexpr (B == Bit::BlackTo126)
        return g <= 126;
    else
        return g > 174;
}

#if defined(__x86_64__)
// Thirty-two pixels at a time where the processor has AVX2 (asked once at
// run time): the pixels of each byte turned around first, so the mask comes
// out with the leftmost pixel in each byte's top bit. Returns the bytes done.
__attribute__((target("avx2"))) int packBytesAvx2(const uint8_t *g, int whole, uint8_t threshold, bool invert,
                                                   uint8_t *out)
{
    const __m256i thr = _mm256_set1_epi8(char(threshold));
    const __m256i turn = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2,
                                          1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
    int b = 0;
    for (; b + 4 <= whole; b += 4) {
        const __m256i v = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(g + 8 * b)), turn);
        uint32_t mask = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(v, thr), v)));
        if (invert)
            mask = ~mask;
        std::memcpy(out + b, &mask, 4);
    }
    return b;
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Packs one gray row into `bytes` bytes; pixels past the right edge give 0 bits.
template<Bit B>
void packRow(const uint8_t *g, int w, int bytes, uint8_t *out)
{
    const int whole = std::min(bytes, w / 8);
    int b = 0;
#if defined(__x86_64__)
    if (hasAvx2())
        b = packBytesAvx2(g, whole, B == Bit::WhiteAbove174 ? 175 : 127, B == Bit::BlackTo126, out);
#endif
#if defined(__SSE2__)
    // Sixteen pixels at a time: the bit is set where max(g, t) == g, i.e. g >= t.
    const __m128i thr = _mm_set1_epi8(char(B == Bit::WhiteFrom127 ? 127 : B == Bit::BlackTo126 ? 127 : 175));
    for (; b + 2 <= whole; b += 2) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(g + 8 * b));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, thr), v)));
        if constexpr (B == Bit::BlackTo126)
            mask = ~mask;
        out[b] = kReverse[mask & 0xFF];
        out[b + 1] = kReverse[(mask >> 8) & 0xFF];
    }
#endif
    for (; b < whole; ++b) {
        const uint8_t *p = g + 8 * b;
        unsigned byte = 0;
        for (int k = 0; k < 8; ++k)
            byte = (byte << 1) | unsigned(bitOf<B>(p[k]));
        out[b] = uint8_t(byte);
    }
    for (; b < bytes; ++b) {
        unsigned byte = 0;
        for (int k = 0; k < 8; ++k) {
            const int x = 8 * b + k;
            byte = (byte << 1) | unsigned(x < w && bitOf<B>(g[x]));
        }
        out[b] = uint8_t(byte);
    }
}

int desktopBytes(int w)
{
    return w / 8;
}

int smallLabelBytes(int w)
{
    return (w + 7) / 8;
}

template<Bit B>
QByteArray thresholdRaster(const QImage &image, int (*bytesPerRow)(int))
{
    if (!openCVWrapperUsable(image))
        return {};
    const GrayReader reader(image);
    if (!reader.ok())
        return {};
    const int w = image.width();
    const int h = image.height();
    const int bpr = bytesPerRow(w);
    if (bpr <= 0)
        return {};
    QByteArray out(qsizetype(bpr) * h, Qt::Uninitialized);
    auto *dst = reinterpret_cast<uint8_t *>(out.data());
    // One row buffer per call, plus 16 bytes so the wide loads never leave it.
    std::vector<uint8_t> row(reader.isGray() ? 0 : size_t(w) + 16);
    for (int y = 0; y < h; ++y) {
        const uint8_t *g;
        if (reader.isGray()) {
            g = reader.grayScanLine(y);
        } else {
            reader.row(y, row.data());
            g = row.data();
        }
        packRow<B>(g, w, bpr, dst + qsizetype(y) * bpr);
    }
    return out;
}

// The whole image as one gray matrix, composited onto white.
cv::Mat grayMatrix(const QImage &image)
{
    const GrayReader reader(image);
    if (!reader.ok())
        return {};
    cv::Mat gray(image.height(), image.width(), CV_8UC1);
    for (int y = 0; y < gray.rows; ++y)
        reader.row(y, gray.ptr<uint8_t>(y));
    return gray;
}

cv::Mat sharpened(const cv::Mat &gray)
{
    static const float kKernel[9] = {0, -1, 0, -1, 5, -1, 0, -1, 0};
    const cv::Mat kernel(3, 3, CV_32F, const_cast<float *>(kKernel));
    cv::Mat out;
    cv::filter2D(gray, out, -1, kernel, cv::Point(-1, -1), 0, cv::BORDER_DEFAULT);
    return out;
}

// For every pixel value: the output (0 or 255) and the four shares
// e * w / 42 (w = 8, 4, 2, 1) of its error, truncated toward zero.
struct Step {
    int16_t out, s8, s4, s2, s1;
};
constexpr std::array<Step, 256> makeStepTable()
{
    std::array<Step, 256> t{};
    for (int v = 0; v < 256; ++v) {
        const int out = v >= 128 ? 255 : 0;
        const int e = v - out;
        t[size_t(v)] = {int16_t(out), int16_t(e * 8 / 42), int16_t(e * 4 / 42), int16_t(e * 2 / 42),
                        int16_t(e / 42)};
    }
    return t;
}
constexpr std::array<Step, 256> kSteps = makeStepTable();

inline int addClamped(int p, int s)
{
    const int v = p + s;
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Stucki error diffusion, in place on an 8-bit gray matrix: rows top to
// bottom, left to right, threshold 128, each share clamped to 0..255 as it is
// added. Each row is done in two steps that give the same result as visiting
// pixel by pixel: the row itself, which is sequential, recording every
// pixel's shares; then the two rows below, where every pixel takes its five
// shares in the order the pixels above were visited, independent of its
// neighbours, so that step runs eight pixels at a time.
class Stucki {
public:
    explicit Stucki(int width)
        : m_w(width), m_stride(size_t(width) + 2 * kPad)
    {
        // Zero padding on both sides: shares from outside the row are no shares.
        m_shares.assign(4 * m_stride, 0);
    }

    void run(cv::Mat &m)
    {
        for (int y = 0; y < m.rows; ++y) {
            uint8_t *r0 = m.ptr<uint8_t>(y);
            diffuseRow(r0);
            if (y + 1 < m.rows)
                spreadBelow(m.ptr<uint8_t>(y + 1), share(2), share(4), share(8));
            if (y + 2 < m.rows)
                spreadBelow(m.ptr<uint8_t>(y + 2), share(1), share(2), share(4));
        }
    }

private:
    static constexpr size_t kPad = 8;

    // Shares of weight 8, 4, 2, 1 of the pixel at x are share(w)[x].
    int16_t *share(int weight)
    {
        const size_t lane = weight == 8 ? 0 : weight == 4 ? 1 : weight == 2 ? 2 : 3;
        return m_shares.data() + lane * m_stride + kPad;
    }

    void diffuseRow(uint8_t *r0)
    {
        const int w = m_w;
        int16_t *s8 = share(8), *s4 = share(4), *s2 = share(2), *s1 = share(1);
        // Only this row's pixels change the two to the right: they stay in registers.
        int cur = r0[0];
        int n1 = w > 1 ? r0[1] : 0;
        int n2 = w > 2 ? r0[2] : 0;
        for (int x = 0; x < w; ++x) {
            const Step &s = kSteps[size_t(cur)];
            r0[x] = uint8_t(s.out);
            s8[x] = s.s8;
            s4[x] = s.s4;
            s2[x] = s.s2;
            s1[x] = s.s1;
            // Shares past the row's end land in values that are never stored.
            n1 = addClamped(n1, s.s8);
            n2 = addClamped(n2, s.s4);
            cur = n1;
            n1 = n2;
            n2 = x + 3 < w ? r0[x + 3] : 0;
        }
    }

    // Pixel j of a row below takes, in order, the edge share of j - 2, the
    // near share of j - 1, the centre share of j, near of j + 1, edge of j + 2.
    void spreadBelow(uint8_t *r, const int16_t *edge, const int16_t *near, const int16_t *centre) const
    {
        const int w = m_w;
        int j = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i top = _mm_set1_epi16(255);
        auto step = [&](__m128i v, const int16_t *src) {
            v = _mm_add_epi16(v, _mm_loadu_si128(reinterpret_cast<const __m128i *>(src)));
            return _mm_min_epi16(_mm_max_epi16(v, zero), top);
        };
        for (; j + 8 <= w; j += 8) {
            __m128i v = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(r + j)), zero);
            v = step(v, edge + j - 2);
            v = step(v, near + j - 1);
            v = step(v, centre + j);
            v = step(v, near + j + 1);
            v = step(v, edge + j + 2);
            _mm_storel_epi64(reinterpret_cast<__m128i *>(r + j), _mm_packus_epi16(v, v));
        }
#endif
        for (; j < w; ++j) {
            int v = r[j];
            v = addClamped(v, edge[j - 2]);
            v = addClamped(v, near[j - 1]);
            v = addClamped(v, centre[j]);
            v = addClamped(v, near[j + 1]);
            v = addClamped(v, edge[j + 2]);
            r[j] = uint8_t(v);
        }
    }

    int m_w;
    size_t m_stride;
    std::vector<int16_t> m_shares;
};

void stucki(cv::Mat &m)
{
    if (m.empty())
        return;
    Stucki(m.cols).run(m);
}

cv::Mat dithered(const QImage &image)
{
    if (!openCVWrapperUsable(image))
        return {};
    cv::Mat gray = grayMatrix(image);
    if (gray.empty())
        return {};
    cv::Mat m = sharpened(gray);
    gray.release();
    stucki(m);
    return m;
}

template<Bit B>
QByteArray packMatrix(const cv::Mat &m, int bpr)
{
    if (m.empty() || bpr <= 0)
        return {};
    QByteArray out(qsizetype(bpr) * m.rows, Qt::Uninitialized);
    auto *dst = reinterpret_cast<uint8_t *>(out.data());
    for (int y = 0; y < m.rows; ++y)
        packRow<B>(m.ptr<uint8_t>(y), m.cols, bpr, dst + qsizetype(y) * bpr);
    return out;
}

// Runs one conversion; running out of memory on a large page gives an empty
// result instead of ending the program.
template<typename R, typename F>
R guarded(F &&f)
{
    try {
        return f();
    } catch (const std::bad_alloc &) {
        qWarning("raster conversion: out of memory");
    } catch (const cv::Exception &e) {
        qWarning("raster conversion failed: %s", e.what());
    }
    return R();
}

} // namespace

QByteArray LLOpenCVWrapper::getForTSPLPrintWith(const QImage &image)
{
    return guarded<QByteArray>([&]() -> QByteArray {
        return thresholdRaster<Bit::WhiteFrom127>(image, desktopBytes);
    });
}

bool LLOpenCVWrapper::desktopRowsInto(const QImage &image, int firstRow, int rows, uchar *out)
{
    return desktopRowsInto(image, firstRow, rows, out, desktopBytes(image.width()));
}

bool LLOpenCVWrapper::desktopRowsInto(const QImage &image, int firstRow, int rows, uchar *out, int rowBytes)
{
    return guarded<bool>([&]() -> bool {
        if (!openCVWrapperUsable(image) || firstRow < 0 || rows < 0 || firstRow + rows > image.height() || !out)
            return false;
        const int w = image.width();
        const int bpr = rowBytes;
        if (bpr <= 0 || bpr > smallLabelBytes(w))
            return false;
        if (image.format() == QImage::Format_Grayscale8) {
            for (int y = 0; y < rows; ++y)
                packRow<Bit::WhiteFrom127>(image.constScanLine(firstRow + y), w, bpr, out + qsizetype(y) * bpr);
            return true;
        }
        const GrayReader reader(image);
        if (!reader.ok())
            return false;
        // One row buffer, plus 16 bytes so the wide loads never leave it.
        thread_local std::vector<uint8_t> row;
        row.resize(size_t(w) + 16);
        for (int y = 0; y < rows; ++y) {
            reader.row(firstRow + y, row.data());
            packRow<Bit::WhiteFrom127>(row.data(), w, bpr, out + qsizetype(y) * bpr);
        }
        return true;
    });
}

QByteArray LLOpenCVWrapper::getSmallPrinterForTSPLPrintWith(const QImage &image)
{
    return guarded<QByteArray>([&]() -> QByteArray {
        return thresholdRaster<Bit::BlackTo126>(image, smallLabelBytes);
    });
}

QByteArray LLOpenCVWrapper::getSmallPrinterForStuckiDitheringV2(const QImage &image)
{
    return guarded<QByteArray>([&]() -> QByteArray {
        const cv::Mat m = dithered(image);
        return packMatrix<Bit::BlackTo126>(m, smallLabelBytes(m.cols));
    });
}

QImage LLOpenCVWrapper::stuckiDithering(const QImage &image)
{
    return guarded<QImage>([&]() -> QImage {
        const cv::Mat m = dithered(image);
        if (m.empty())
            return {};
        QImage out(m.cols, m.rows, QImage::Format_Grayscale8);
        if (out.isNull())
            return {};
        for (int y = 0; y < m.rows; ++y)
            std::memcpy(out.scanLine(y), m.ptr<uint8_t>(y), size_t(m.cols));
        return out;
    });
}

QByteArray LLOpenCVWrapper::stuckiDitheringV2(const QImage &image)
{
    return guarded<QByteArray>([&]() -> QByteArray {
        const cv::Mat m = dithered(image);
        return packMatrix<Bit::WhiteAbove174>(m, desktopBytes(m.cols));
    });
}

QImage LLOpenCVWrapper::convertWhiteToTransparentWithOpenCV(const QImage &image)
{
    return guarded<QImage>([&]() -> QImage {
        if (!openCVWrapperUsable(image))
            return {};
        // Opaque colours over white paper, then white becomes see-through.
        const QImage src = image.hasAlphaChannel()
                               ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                               : image.convertToFormat(QImage::Format_RGB32);
        if (src.isNull())
            return {};
        QImage out(src.width(), src.height(), QImage::Format_ARGB32);
        if (out.isNull())
            return {};
        const bool premultiplied = src.format() == QImage::Format_ARGB32_Premultiplied;
        for (int y = 0; y < src.height(); ++y) {
            const auto *in = reinterpret_cast<const uint32_t *>(src.constScanLine(y));
            auto *dst = reinterpret_cast<uint32_t *>(out.scanLine(y));
            for (int x = 0; x < src.width(); ++x) {
                uint32_t p = in[x];
                if (premultiplied) {
                    const uint32_t paper = 255 - (p >> 24);
                    const uint32_t r = std::min<uint32_t>(((p >> 16) & 0xFF) + paper, 255);
                    const uint32_t g = std::min<uint32_t>(((p >> 8) & 0xFF) + paper, 255);
                    const uint32_t b = std::min<uint32_t>((p & 0xFF) + paper, 255);
                    p = (r << 16) | (g << 8) | b;
                }
                const uint32_t rgb = p & 0x00FFFFFFu;
                dst[x] = rgb == 0x00FFFFFFu ? rgb : (0xFF000000u | rgb);
            }
        }
        return out;
    });
}

void LLOpenCVWrapper::grayRowToRgb32(const uchar *gray, int width, QRgb *out)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    for (; x + 16 <= width; x += 16) {
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i *>(gray + x));
        const __m128i lo = _mm_unpacklo_epi8(g, g);
        const __m128i hi = _mm_unpackhi_epi8(g, g);
        auto *dst = reinterpret_cast<__m128i *>(out + x);
        _mm_storeu_si128(dst, _mm_or_si128(_mm_unpacklo_epi16(lo, lo), alpha));
        _mm_storeu_si128(dst + 1, _mm_or_si128(_mm_unpackhi_epi16(lo, lo), alpha));
        _mm_storeu_si128(dst + 2, _mm_or_si128(_mm_unpacklo_epi16(hi, hi), alpha));
        _mm_storeu_si128(dst + 3, _mm_or_si128(_mm_unpackhi_epi16(hi, hi), alpha));
    }
#endif
    for (; x < width; ++x)
        out[x] = 0xFF000000u | uint32_t(gray[x]) * 0x010101u;
}

void LLOpenCVWrapper::rgb32RowToGray(const QRgb *pixels, int width, uchar *out)
{
    const auto *px = reinterpret_cast<const uint32_t *>(pixels);
    int x = 0;
#if defined(__SSE2__)
    // Gray pixels (red, green and blue alike, as gray ink on gray paper
    // leaves them) are their own luma: sixteen of them need only packing.
    const __m128i low = _mm_set1_epi32(0xFF);
    const __m128i sameMask = _mm_set1_epi32(0xFFFF);
    for (; x + 16 <= width; x += 16) {
        __m128i v[4];
        __m128i mixed = _mm_setzero_si128();
        for (int k = 0; k < 4; ++k) {
            v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(px + x + 4 * k));
            // Blue against green and green against red.
            mixed = _mm_or_si128(mixed, _mm_and_si128(_mm_xor_si128(v[k], _mm_srli_epi32(v[k], 8)), sameMask));
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(mixed, _mm_setzero_si128())) != 0xFFFF) {
            lumaRowSse2<false>(px + x, 16, out + x);
            continue;
        }
        const __m128i a = _mm_packs_epi32(_mm_and_si128(v[0], low), _mm_and_si128(v[1], low));
        const __m128i b = _mm_packs_epi32(_mm_and_si128(v[2], low), _mm_and_si128(v[3], low));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(a, b));
    }
    x += lumaRowSse2<false>(px + x, width - x, out + x);
#endif
    for (; x < width; ++x) {
        const uint32_t p = px[x];
        out[x] = luma((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
}
