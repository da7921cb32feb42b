#pragma once

#include "contacts/AddressModel.h"
#include "contacts/GoogleSignIn.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class GoogleApi;

// The contact lists of this computer and the operations on them. With a
// cloud service set up the operations go to its "/address/..." endpoints;
// without one (the default) they run on a local store, the archive
// "AddressGroupArray" in the application's data folder, written atomically
// and readable by the user only. The computer is named by a random key made
// once per install, never by a hardware serial. Main thread only.
class ManagingContactsTool {
public:
    using Lists = QList<std::shared_ptr<AddressGroupModel>>;
    using Block = std::function<void()>;

    // What the interface fills in: the spinners and the one-button alert.
    struct Hooks {
        std::function<void(QObject *view)> showLoading;
        std::function<void()> disMissLoading;
        std::function<void(const QString &title, const QString &message, const QString &button)> alert;
        // Rebuilds the edited label's contact records (the address element).
        std::function<void()> bindAddressData;
    };

    static ManagingContactsTool &shareInstance();
    static void resetShared();
    static void setHooks(Hooks hooks);
    static const Hooks &hooks();
    // What rebuilds the edited label's contact records when no
    // bindAddressData hook is set; the label layer installs it.
    static void setDefaultAddressBinder(std::function<void()> binder);
    // Rebuilds the edited label's contact records from the lists held now.
    static void rebindEditedLabel();

    // Fetches the lists with their contacts; the block runs on success only.
    void getAddressGroupInfo(Block completion);
    void addAddressGroup(const QString &name, Block callBack);
    // Rename and delete need a real chosen list; without one they fail.
    void editAddressGroup(const QString &name, Block callBack);
    void delAddressGroupcallBack(Block callBack);
    void addAddress(const QString &address, Block callback);
    void editAddress(const std::shared_ptr<AddressModel> &model, Block callBack);
    // Deletes the contacts: one request each, all started at once from the
    // main thread; when every one has ended (failed ones too) the lists are
    // fetched once, the current list kept by id, the block run and the
    // edited label's records rebuilt from what is left.
    void delAddresses(const QList<qint64> &ids, Block callBack);

    // The base name "我的联系人" with the smallest number from the given one
    // upward that no list bears.
    QString checkGroupName(const QString &name) const;
    static QStringList reqDiction(const QMap<QString, QVariant> &dict);

    void showLoadingWithView(QObject *view);
    void disMissLoading();

    // ---- fields ----
    const std::optional<Lists> &groupArray() const { return m_groupArray; }
    void setGroupArray(std::optional<Lists> v) { m_groupArray = std::move(v); }
    // The chosen lists are remembered by id and looked up in groupArray, so
    // they follow a refresh.
    std::shared_ptr<AddressGroupModel> currentSelectedGroup() const { return find(m_selectedGroupId); }
    void setCurrentSelectedGroup(const std::shared_ptr<AddressGroupModel> &g);
    std::shared_ptr<AddressGroupModel> currentAddressCellGroup() const;
    void setCurrentAddressCellGroup(const std::shared_ptr<AddressGroupModel> &g);
    QObject *contactView() const { return m_contactView; }
    void setContactView(QObject *v) { m_contactView = v; }
    QMap<QString, QVariant> &contactGroupDict() { return m_contactGroupDict; }

    // ---- Google contacts ----
    // Signs in through the browser; the block runs only when it succeeds.
    // Without a client id nothing is sent and the block is not called.
    void authWithAutoCodeExchange(Block completion);
    // Reads every page of the signed-in user's names into currentGoogleApi;
    // the block runs only when it succeeds. A refused grant signs out.
    void getUserinfo(Block completion);
    // Makes the sign-in kept in the keychain current (or signs out), marked
    // for a token refresh; `done` runs once it is read.
    void loadState(Block done = {});
    // Keeps the current sign-in in the keychain, or removes the item.
    void saveState();
    void setAuthorization(std::optional<GoogleAuthorization> authorization);
    // Signs out: the held names go and the keychain item is removed.
    void clearAuthState();
    void forceRefresh();
    const std::optional<GoogleAuthorization> &authorization() const { return m_authorization; }
    QObject *currentAuthorizationFlow() const { return m_currentAuthorizationFlow; }
    void setCurrentAuthorizationFlow(QObject *flow) { m_currentAuthorizationFlow = flow; }
    std::shared_ptr<GoogleApi> currentGoogleApi() const { return m_currentGoogleApi; }
    void setCurrentGoogleApi(std::shared_ptr<GoogleApi> api) { m_currentGoogleApi = std::move(api); }
    QObject *googleView() const { return m_googleView; }
    void setGoogleView(QObject *v) { m_googleView = v; }
    // The Google entry of the address panel (id 888, marked by its flag)
    // holding the held names as contacts.
    std::shared_ptr<AddressGroupModel> googleGroup() const;
    // Whether a client id is set; when not, googleSetupNote() says so.
    static bool googleSignInIsSetUp();
    static QString googleSetupNote();
    // The keychain item of the sign-in.
    static inline const QString kAuthorizationItem = QStringLiteral("authorization");
    static constexpr qint64 kGoogleListId = 888;

    // Whether the operations go to the cloud service.
    static bool usesCloud();
    // The random key that names this install ("deviceName").
    static QString deviceName();
    // Where the local store lives.
    static QString archivePath();
    static constexpr int kMaxContactsPerList = 100000;

private:
    ManagingContactsTool() = default;
    std::shared_ptr<AddressGroupModel> find(std::optional<qint64> id) const;
    void fail();
    void cloudCall(const std::shared_ptr<class GJBaseRequest> &request, std::function<void(const QVariant &)> success);
    // Local store: applies `change` to a copy of the lists and keeps it only
    // when the archive was written.
    bool localChange(const std::function<bool(Lists &)> &change);
    void loadLocal();
    void refreshAndReselect(bool rebind, Block callBack);
    static qint64 nextId(const Lists &lists, bool contacts);

    std::optional<Lists> m_groupArray;
    std::optional<qint64> m_selectedGroupId;
    std::optional<qint64> m_addressCellGroupId;
    std::shared_ptr<AddressGroupModel> m_addressCellGoogle;
    QPointer<QObject> m_contactView;
    QMap<QString, QVariant> m_contactGroupDict;
    bool m_loadingShown = false;

    std::optional<GoogleAuthorization> m_authorization;
    // Changes with every sign-in change, so replies for an older one are dropped.
    quint64 m_authEpoch = 0;
    QPointer<QObject> m_currentAuthorizationFlow;
    std::shared_ptr<GoogleApi> m_currentGoogleApi;
    QPointer<QObject> m_googleView;
    // Callbacks that outlive a reset service find this gone.
    std::shared_ptr<char> m_life = std::make_shared<char>();
};
