/*
 * Declares each cloud endpoint through one macro, as a small subclass of GJEndpointRequest that
 * overrides only path() and method(); everything else is inherited. The macro's method argument
 * names a GJBaseRequest::Method value, so delete is spelt DELETE_. The macro is undefined after
 * the list, so it does not leak into files that include this header. CloudParams gathers parameter
 * values shared by several callers.
 */
#pragma once

#include "cloud/GJModelRequest.h"

// The endpoints of the cloud service, each declared by its path and method
// (base "/api-v1.0/tabrino"). Callers set the parameters with setParam and
// start the request; the reply arrives decoded.
#define TABRINO_CLOUD_ENDPOINT(Name, Path, Method)                                   \
    class Name : public GJEndpointRequest {                                          \
    public:                                                                          \
        QString path() const override { return QStringLiteral(Path); }               \
        quint32 method() const override { return GJBaseRequest::Method; }            \
    };

// Paths are relative, and GJHTTPManager::avalidUrlWithBaseUrl joins each one to the base with
// exactly one slash. For the GET and DELETE_ endpoints, the manager puts the parameters in the
// query; for the POST endpoints, it sends them as a form-encoded body.
TABRINO_CLOUD_ENDPOINT(LangListRequest, "/templateManagement/langList", GET)
TABRINO_CLOUD_ENDPOINT(TemplateTypeListRequest, "/templateManagement/typeList", GET)
TABRINO_CLOUD_ENDPOINT(TemplateListRequest, "/templateManagement/templateList", GET)
TABRINO_CLOUD_ENDPOINT(ProductListRequest, "/tagManagement/products", GET)
TABRINO_CLOUD_ENDPOINT(LabelSizeListRequest, "/tagManagement/sizeList", GET)
TABRINO_CLOUD_ENDPOINT(GetAllPaperGroupRequest, "/smallLabel/app/getAllPaperGroup", GET)
TABRINO_CLOUD_ENDPOINT(GetTemplateGroupListRequest, "/smallLabel/app/getTemplateGroupList", GET)
TABRINO_CLOUD_ENDPOINT(GetTemplateListRequest, "/smallLabel/app/getTemplateList", GET)
TABRINO_CLOUD_ENDPOINT(PlatformListRequest, "/versionManagement/platformList", GET)
TABRINO_CLOUD_ENDPOINT(VersionListRequest, "/versionManagement/versionList", GET)
TABRINO_CLOUD_ENDPOINT(FirmwareUpgradeRequest, "/firmware/firmwareUpgrade", GET)
TABRINO_CLOUD_ENDPOINT(GroupListRequest, "/frame/groupList", GET)
TABRINO_CLOUD_ENDPOINT(FrameListRequest, "/frame/frameList", GET)
TABRINO_CLOUD_ENDPOINT(MaterialGroupListRequest, "/materialUpload/materialGroupList", GET)
TABRINO_CLOUD_ENDPOINT(MaterialGroupListByPCRequest, "/materialUpload/materialGroupListByPC", GET)
TABRINO_CLOUD_ENDPOINT(MaterialDataListRequest, "/materialUpload/materialList", GET)
TABRINO_CLOUD_ENDPOINT(MaterialGroupIdRequest, "/materialUpload/groupProductList", GET)
TABRINO_CLOUD_ENDPOINT(MaterialListByPCRequest, "/materialUpload/materialListByPC", GET)
TABRINO_CLOUD_ENDPOINT(VideoGroupListRequest, "/operateVideo/groupList", GET)
TABRINO_CLOUD_ENDPOINT(OperateVideoListRequest, "/operateVideo/operateVideoList", GET)
TABRINO_CLOUD_ENDPOINT(ProductManualRequest, "/operateVideo/productManual", GET)
TABRINO_CLOUD_ENDPOINT(CrashReportRequest, "/crashLogs/logReport", POST)
TABRINO_CLOUD_ENDPOINT(AddressGroupInfoRequest, "/address/addressGroup", GET)
TABRINO_CLOUD_ENDPOINT(AddAddressGroupRequest, "/address/addAddressGroup", POST)
TABRINO_CLOUD_ENDPOINT(EditAddressGroupRequest, "/address/editAddressGroup", POST)
TABRINO_CLOUD_ENDPOINT(DelAddressGroupRequest, "/address/delAddressGroup", DELETE_)
TABRINO_CLOUD_ENDPOINT(AddAddressRequest, "/address/addAddress", POST)
TABRINO_CLOUD_ENDPOINT(EditAddressRequest, "/address/editAddress", POST)
TABRINO_CLOUD_ENDPOINT(DelAddressRequest, "/address/delAddress", DELETE_)
// Declared for completeness; nothing starts them.
TABRINO_CLOUD_ENDPOINT(SnListRequest, "/firmware/snList", GET)
TABRINO_CLOUD_ENDPOINT(FirmwareListRequest, "/firmware/firmwareList", GET)
TABRINO_CLOUD_ENDPOINT(GetColorRequest, "/tagManagement/getColor", GET)
TABRINO_CLOUD_ENDPOINT(AddressInfoRequest, "/address/address", GET)

#undef TABRINO_CLOUD_ENDPOINT

// Values several callers compute the same way.
namespace CloudParams {
// The user default "wdPlatformId", else the text "4".
QVariant platformId();
// The user default "wdPlatformId" as stored (absent when unset).
QVariant storedPlatformId();
} // namespace CloudParams
