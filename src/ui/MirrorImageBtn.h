#pragma once

#include "ui/SLImageView.h"

// Mirror toggle of the print dialog and preferences. Its users flip isCheck
// in their action; the control only shows it.
class MirrorImageBtn : public SLImageView {
    Q_OBJECT
public:
    explicit MirrorImageBtn(QWidget *parent = nullptr);

    bool isCheck() const { return m_isCheck; }
    void setIsCheck(bool check);
    bool isVerMirror() const { return m_isVerMirror; }
    void setIsVerMirror(bool vertical);

    // The picture for a state: "左右镜像", "上下镜像" and their "-选中" forms.
    static QString imageNameFor(bool isVerMirror, bool isCheck);

private:
    void refresh();
    bool m_isCheck = false;
    bool m_isVerMirror = false;
};
