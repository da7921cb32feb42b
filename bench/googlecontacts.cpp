/*
 * Builds twenty JSON reply pages of a hundred connections each in memory, then times turning them
 * into contacts with no network involved. Each iteration decodes every page with CloudJson, reads
 * it into its own GoogleApi page, appends that page's connections to one fresh accumulator, and
 * only then converts the joined list. If the last iteration does not yield 2,000 contacts, the run
 * is marked as failed.
 */
#include "cloud/CloudJson.h"
#include "contacts/GoogleApi.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 20;
constexpr int kPerPage = 100;

// Twenty People reply bodies of a hundred connections each, as the server
// sends them.
QList<QByteArray> replyPages()
{
    QList<QByteArray> pages;
    for (int p = 0; p < kPages; ++p) {
        QByteArray body = "{\"connections\": [";
        for (int i = 0; i < kPerPage; ++i) {
            // Numbers carry on across pages: page 3, item 5 gives 305, so resource names run from
            // people/c0 to people/c1999 with no repeats.
            const int n = p * kPerPage + i;
            if (i)
                body += ',';
            body += QStringLiteral(R"({"resourceName": "people/c%1", "etag": "EgcBAgkLLjc9GgQBAgUHIgw=",
 "names": [{"metadata": {"primary": true, "source": {"type": "CONTACT", "id": "%2"}},
 "displayName": "Person %1 Example", "familyName": "Example", "givenName": "Person %1",
 "displayNameLastFirst": "Example, Person %1", "unstructuredName": "Person %1 Example"}]})")
                        .arg(n)
                        .arg(QString::number(0x7a3f00000000ULL + quint64(n) * 7919, 16))
                        .toUtf8();
        }
        body += "], \"totalItems\": 2000, \"totalPeople\": 2000";
        // Only pages 0 to 18 get a nextPageToken (page1 to page19); the last page has none.
        if (p + 1 < kPages)
            body += ", \"nextPageToken\": \"page" + QByteArray::number(p + 1) + "\"";
        body += '}';
        pages << body;
    }
    return pages;
}

} // namespace

// Reading the twenty pages, joining them and turning the names into
// contacts, as a fetch does once the bytes are in (the network left out).
static void BM_GoogleConnectionsToContacts(benchmark::State &state)
{
    const QList<QByteArray> pages = replyPages();
    qsizetype made = 0;
    for (auto _ : state) {
        // A new accumulator each iteration, so connections from earlier runs do not pile up.
        auto all = std::make_shared<GoogleApi>();
        for (const QByteArray &body : pages) {
            const auto page = GoogleApi::initWithDictionary(CloudJson::decode(body).value_or(QVariant()).toMap());
            all->connections += page->connections;
        }
        const auto contacts = all->contacts();
        made = contacts.size();
        benchmark::DoNotOptimize(contacts);
    }
    if (made != kPages * kPerPage)
        state.SkipWithError("not every connection became a contact");
    state.SetLabel("2,000 connections over 20 pages");
}
BENCHMARK(BM_GoogleConnectionsToContacts)->Unit(benchmark::kMillisecond);
