/*
 * Declares the preset size and template picker: its selection state, the host callbacks that
 * receive it, and pointers to its child views. The current product, size, template data and chosen
 * record are held by shared ownership. The fetched records are kept in two lists, standard and
 * landscape. visibleArray() returns whichever list matches m_isShowStandard, so flipping that flag
 * changes what every later caller of visibleArray() sees. The host registers two callbacks: one
 * for the (size, record) pair and one for a bool unit flag.
 */
#pragma once

#include "ui/SLBaseView.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

// Forward declarations keep this header free of those includes, since shared_ptr members and raw
// pointers both accept incomplete types.
class DeviceDownMenuView;
class LabelNameMenuView;
class LabelSizeList;
class LabelUnitView;
class LoadingIndicator;
class Product;
class TemplateCollectionItem;
class TemplateData;
class TemplateGalleryView;
class TemplateNoDataView;
class TemplateRecord;
class TemplateSideMenuView;
class TemplateTypeList;
class TouchTextFiled;

// The preset size and template picker: a printer, one of its cloud label
// sizes, the unit of the size texts, and a blank label of that size or a
// cloud template of it, in the standard or the landscape view. Every change
// of the pair (size, template choice) goes to the host; a template is
// downloaded into "templateFile" before it is handed on.
class SystemLabelView : public SLBaseView {
    Q_OBJECT
public:
    using Records = QList<std::shared_ptr<TemplateRecord>>;
    static constexpr int kFirstPickDelayMs = 1000;

    explicit SystemLabelView(QWidget *parent = nullptr);
    ~SystemLabelView() override;

    void setUpView();
    // Replaces any earlier callback, since only one host receiver is kept. The function is moved
    // in, so captured state now belongs to the view.
    void setSelectedModelCallBack(
        std::function<void(const std::shared_ptr<LabelSizeList> &, const std::shared_ptr<TemplateRecord> &)> b)
    {
        m_selectedModel = std::move(b);
    }
    void setSelectedMmUnitCallBack(std::function<void(bool)> b) { m_selectedMmUnit = std::move(b); }

    bool isShowStandard() const { return m_isShowStandard; }
    const std::shared_ptr<Product> &currentProduct() const { return m_currentProduct; }
    const std::shared_ptr<LabelSizeList> &labelSizeList() const { return m_labelSizeList; }
    const std::shared_ptr<TemplateData> &templateData() const { return m_templateData; }
    const std::shared_ptr<TemplateRecord> &currentTemplateRecord() const { return m_currentTemplateRecord; }
    const Records &standardViewArray() const { return m_standardViewArray; }
    const Records &horizontalArray() const { return m_horizontalArray; }
    // Returns a reference to a member list, not a copy. It stays valid for the view's lifetime,
    // but its contents follow later reloads, and the list it names changes with m_isShowStandard.
    const Records &visibleArray() const { return m_isShowStandard ? m_standardViewArray : m_horizontalArray; }
    bool noData() const { return m_noData; }
    // The last size request of a configured service failed.
    bool sizeFetchFailed() const { return m_sizeFetchFailed; }
    bool isLoading() const;

    // 0 standard view, anything else the landscape view.
    void selectedSegmentIndex(int tag);
    // A gallery click on cell `index`.
    void clickCell(int index);

    DeviceDownMenuView *deviceDownMenuView() const { return m_device; }
    LabelNameMenuView *labelNameMenuView() const { return m_nameMenu; }
    LabelUnitView *labelUnitView() const { return m_unit; }
    TemplateSideMenuView *templateSideMenuView() const { return m_sideMenu; }
    TemplateGalleryView *groupCollectionView() const { return m_gallery; }
    TemplateNoDataView *templateNoDataView() const { return m_noDataView; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool isJ27(const std::shared_ptr<Product> &p) const;
    bool connectedIsJ27() const;
    void fetchLabelSizeData(const std::shared_ptr<Product> &product);
    void fetchTemplateTypeListDataWith(const std::shared_ptr<Product> &product,
                                       const std::shared_ptr<LabelSizeList> &size);
    void fetchTemplateListDataWithTemplateGroupId(qint64 groupId);
    void setUpCellWith(const std::shared_ptr<TemplateRecord> &record);
    void sizePicked(const std::shared_ptr<LabelSizeList> &size);
    void groupPicked(const std::shared_ptr<TemplateTypeList> &group);
    void printerPicked(const std::shared_ptr<Product> &product);
    void usbDidPlunIn(const std::shared_ptr<Product> &product);
    void reloadGallery();
    void tellHost();
    void showLoading();
    void disMissLoading();
    void scheduleFirstPick();

    // Starts true, so visibleArray() begins on the standard list.
    bool m_isShowStandard = true;
    bool m_noData = false;
    // Stays false until a size request fails, so a fresh view never reports a failure.
    bool m_sizeFetchFailed = false;
    bool m_joinedWindow = false;
    std::shared_ptr<Product> m_currentProduct;
    std::shared_ptr<LabelSizeList> m_labelSizeList;
    std::shared_ptr<TemplateData> m_templateData;
    std::shared_ptr<TemplateRecord> m_currentTemplateRecord;
    Records m_standardViewArray;
    Records m_horizontalArray;
    std::function<void(const std::shared_ptr<LabelSizeList> &, const std::shared_ptr<TemplateRecord> &)> m_selectedModel;
    std::function<void(bool)> m_selectedMmUnit;
    // Allocated with every instance. A std::weak_ptr taken from it expires once the view and every
    // other owner release it, so deferred work holding only a weak_ptr can tell the view is gone.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);

    // The child view pointers start null, so each accessor above returns nullptr until the
    // matching view has been created.
    DeviceDownMenuView *m_device = nullptr;
    LabelNameMenuView *m_nameMenu = nullptr;
    LabelUnitView *m_unit = nullptr;
    TemplateSideMenuView *m_sideMenu = nullptr;
    TemplateGalleryView *m_gallery = nullptr;
    TemplateNoDataView *m_noDataView = nullptr;
    TouchTextFiled *m_standardTouchTF = nullptr;
    TouchTextFiled *m_horizontalTouchTF = nullptr;
    // A QPointer resets itself to null when the indicator is deleted. Checks against it never see
    // a dangling pointer, even if the indicator is destroyed elsewhere.
    QPointer<LoadingIndicator> m_indicator;
};
