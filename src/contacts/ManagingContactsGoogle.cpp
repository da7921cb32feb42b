// The Google half of the contacts service: browser sign-in, the sign-in
// kept in the keychain, and the People fetch.
#include "contacts/ManagingContactsTool.h"

#include "cloud/CloudSecretStore.h"
#include "contacts/GoogleApi.h"
#include "util/DzLanguage.h"

// Reports only whether GoogleSettings is configured; every Google entry point below returns early
// when it is not.
bool ManagingContactsTool::googleSignInIsSetUp() { return GoogleSettings::isConfigured(); }

QString ManagingContactsTool::googleSetupNote()
{
    // The note is empty when sign-in is set up, so a caller can show it whenever it is non-empty.
    return googleSignInIsSetUp() ? QString() : DzLanguage::stringForKey(QStringLiteral("未设置 Google 登录"));
}

void ManagingContactsTool::authWithAutoCodeExchange(Block completion)
{
    if (!googleSignInIsSetUp())
        return;
    // A new sign-in replaces one still waiting for the browser.
    if (auto *running = qobject_cast<GoogleSignInFlow *>(m_currentAuthorizationFlow.data()))
        running->deleteLater();
    auto *flow = new GoogleSignInFlow();
    // The flow is tracked through a QPointer, so once a replaced flow is deleted the field reads
    // null instead of dangling.
    m_currentAuthorizationFlow = flow;
    // The callback can fire after resetShared has destroyed this service; the weak pointer then
    // reads expired, and the callback returns before touching this.
    const std::weak_ptr<char> life = m_life;
    flow->start([this, life, completion](std::optional<GoogleAuthorization> result) {
        if (life.expired())
            return;
        const bool signedIn = result.has_value();
        // setAuthorization may drop a result that cannot authorize, so the completion is gated on
        // m_authorization afterwards as well as on the raw result.
        setAuthorization(std::move(result));
        if (signedIn && m_authorization && completion)
            completion();
    });
}

void ManagingContactsTool::setAuthorization(std::optional<GoogleAuthorization> authorization)
{
    // Bumping the epoch makes every getUserinfo reply still in flight stale, including on
    // sign-out.
    ++m_authEpoch;
    if (authorization && !authorization->canAuthorize())
        authorization.reset();
    m_authorization = std::move(authorization);
    // Names read under a sign-in do not outlive it.
    if (!m_authorization)
        m_currentGoogleApi.reset();
    // Keeps the keychain in step: a usable grant is written, and anything else removes the item.
    saveState();
}

void ManagingContactsTool::clearAuthState() { setAuthorization(std::nullopt); }

void ManagingContactsTool::forceRefresh()
{
    // Without a held sign-in this does nothing.
    if (m_authorization)
        m_authorization->needsRefresh = true;
}

void ManagingContactsTool::saveState()
{
    if (m_authorization && m_authorization->canAuthorize())
        CloudSecretStore::shared().writeSecret(kAuthorizationItem, m_authorization->serialized(), {});
    else
        CloudSecretStore::shared().removeSecret(kAuthorizationItem, {});
}

void ManagingContactsTool::loadState(Block done)
{
    const std::weak_ptr<char> life = m_life;
    // The read answers asynchronously. No item gives an empty optional, which signs out and,
    // through saveState, removes the item again.
    CloudSecretStore::shared().readSecret(kAuthorizationItem, [this, life, done](std::optional<QString> text) {
        if (life.expired())
            return;
        std::optional<GoogleAuthorization> stored;
        if (text)
            stored = GoogleAuthorization::fromSerialized(*text);
        setAuthorization(std::move(stored));
        // Marked only after setAuthorization, since that call replaces the held value.
        forceRefresh();
        if (done)
            done();
    });
}

void ManagingContactsTool::getUserinfo(Block completion)
{
    // Nothing is sent without a client id or a sign-in.
    if (!googleSignInIsSetUp() || !m_authorization)
        return;
    showLoadingWithView(m_googleView);
    // Captured so that a reply can be matched to the sign-in it was asked under.
    const quint64 epoch = m_authEpoch;
    const std::weak_ptr<char> life = m_life;
    // Whether a reply still belongs to the sign-in it was asked under; a
    // refused grant signs out. The spinner goes in every case.
    const auto current = [this, life, epoch](GooglePeople::Outcome outcome) {
        if (life.expired())
            return false;
        // Only a refusal for the current sign-in signs out; a late refusal for an older sign-in
        // must not end a newer one.
        if (epoch == m_authEpoch && outcome == GooglePeople::Outcome::TokenError)
            clearAuthState();
        if (epoch != m_authEpoch || outcome != GooglePeople::Outcome::Ok) {
            disMissLoading();
            return false;
        }
        return true;
    };
    const auto fetch = [this, current, completion](const QString &token) {
        GooglePeople::fetchConnections(token, [this, current, completion](GooglePeople::Outcome outcome,
                                                                          std::shared_ptr<GoogleApi> api) {
            if (!current(outcome))
                return;
            m_currentGoogleApi = std::move(api);
            disMissLoading();
            if (completion)
                completion();
        });
    };
    // A fresh token is used at once; a stale one is refreshed first, and the fetch then runs with
    // the new token.
    if (!m_authorization->accessTokenIsStale()) {
        fetch(m_authorization->accessToken);
        return;
    }
    GooglePeople::refresh(*m_authorization, [this, current, fetch](GooglePeople::Outcome outcome,
                                                                   std::optional<GoogleAuthorization> fresh) {
        // A current refresh that yields a grant replaces m_authorization directly, not through
        // setAuthorization, so the epoch stays the same and the following fetch still passes the
        // current check.
        if (!current(outcome) || !fresh)
            return;
        // Refreshed tokens stay in memory; the keychain keeps the grant.
        m_authorization = fresh;
        fetch(fresh->accessToken);
    });
}

std::shared_ptr<AddressGroupModel> ManagingContactsTool::googleGroup() const
{
    // A new entry is made on each call; with no held names, its contact list stays as constructed.
    auto group = std::make_shared<AddressGroupModel>();
    group->isGoogleList = true;
    // This fixed id can equal a real list's id, which is why isGoogleList marks the entry and find
    // skips it.
    group->idField = kGoogleListId;
    group->groupName = DzLanguage::stringForKey(QStringLiteral("Google 通讯录"));
    if (m_currentGoogleApi)
        group->setAddressesArray(m_currentGoogleApi->contacts());
    return group;
}
