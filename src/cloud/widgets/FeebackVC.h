#pragma once

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class DragDropImageView;
class LoadingIndicator;
class QLabel;
class QLineEdit;
class QPushButton;
class TextViewWithPlaceHolder;

// The feedback form: nickname, contact, description and one picture, sent
// to the cloud service. Built fresh at every opening.
class FeebackVC : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *kStoryboardName = "FeebackVC";
    static constexpr const char *kStoryboardID = "FeebackVC";
    static constexpr int kNameLimit = 30;
    static constexpr int kContactLimit = 30;
    static constexpr int kFeedbackLimit = 300;
    static constexpr int kMinWidth = 615;
    static constexpr int kHeight = 390;

    // Registers the window under its name, so Help → Feedback opens it.
    static void install();

    explicit FeebackVC(QWidget *parent = nullptr);
    ~FeebackVC() override;

    // Every character is in the contact's character set (empty is valid).
    static bool validCharecter(const QString &text);
    // Missing, or only white space and line breaks.
    static bool isEmpty(const QString &text);
    // The first `limit` UTF-16 units, one less when that would split a pair.
    static QString cutToLimit(const QString &text, int limit);

    // Nickname, contact and description given, and the contact valid.
    bool isReady() const;
    // Pictures offered by the drop zone or the file chooser; the last good one is kept.
    void dragDropViewFileList(const QStringList &paths);
    void commintAction();
    bool isSubmitting() const { return m_submitting; }
    bool hasPicture() const { return m_hasPicture; }
    QString imagePath() const { return m_imagePath; }

    QLineEdit *nickNameInputTF() const { return m_nickNameInputTF; }
    QLineEdit *contactInputTF() const { return m_contactInputTF; }
    TextViewWithPlaceHolder *feebackInputTF() const { return m_feebackInputTF; }
    QLabel *nickNameWaringTF() const { return m_nickNameWaringTF; }
    QLabel *contactWaringTF() const { return m_contactWaringTF; }
    QLabel *feebackWaringTF() const { return m_feebackWaringTF; }
    QLabel *lengthTF() const { return m_lengthTF; }
    QLabel *offlineTF() const { return m_offlineTF; }
    QPushButton *commintBtn() const { return m_commintBtn; }
    QWidget *photoContentView() const { return m_photoContentView; }
    DragDropImageView *drapDropImageView() const { return m_drapDropImageView; }
    LoadingIndicator *indicator() const;

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void controlTextDidChange(QLineEdit *field);
    void textDidChange();
    void reloadCommintBtn();
    void networkChange();
    void showNoNetwork();
    void showLoading();
    void disMissLoading();
    void failed();
    void uploadFeebackWithFeedback(const QString &feedback, const QString &nickName, const QString &contact,
                                   const QString &photo);

    QLineEdit *m_nickNameInputTF = nullptr;
    QLineEdit *m_contactInputTF = nullptr;
    TextViewWithPlaceHolder *m_feebackInputTF = nullptr;
    QLabel *m_nickNameWaringTF = nullptr;
    QLabel *m_contactWaringTF = nullptr;
    QLabel *m_feebackWaringTF = nullptr;
    QLabel *m_lengthTF = nullptr;
    QLabel *m_offlineTF = nullptr;
    QPushButton *m_commintBtn = nullptr;
    QWidget *m_photoContentView = nullptr;
    QList<QWidget *> m_photoTexts; // the panel's picture and texts, hidden once a picture is chosen
    DragDropImageView *m_drapDropImageView = nullptr;
    QPointer<LoadingIndicator> m_indicator;
    QString m_imagePath;
    bool m_hasPicture = false;
    bool m_submitting = false;
    bool m_shownOnce = false;
    QSet<QObject *> m_tried; // entries typed into or left
    double m_kEnglishScale = 1.0;
    QObject m_observer;
};
