#include "avatar/assets/resource_request.h"

#include "avatar/assets/role_utils.h"
#include "engine/assets/bundle_request.h"
#include "engine/core/error.h"
#include "engine/core/format.h"

namespace Kivo {

void GResourceRequestBase::release() {
  if (m_retainCount > 0) --m_retainCount;
}

std::string GResourceRequestBase::getSceneName() const {
  if (!m_ab || m_ab->SceneNames().empty()) return "";
  return m_ab->SceneNames().front();
}

void GResourceRequestBase::LogWrongType(const std::type_info& wanted) const {
  RoleUtils::Log("GResourceRequest", Format("get asset err. \"{0}\" is no {1}", m_abObj->name, TypeName(wanted)));
}

void GResourceRequestBase::Refuse(std::string_view what, std::string_view why) {
  RoleUtils::ErrorLog(TAG, Format("{0} cannot serve, and is dropped from the cache: {1}, url:{2}", what, why, m_url));
  if (!m_url.empty()) BundleRequest::Forget(m_url);
  if (!IsDestroy()) setErrCode(CODE_NET_ERROR);
}

void GResourceRequestBase::RefuseUnlessFailed(std::string_view what, const std::type_info& wanted) {
  if (getErrCode() == CODE_SUCCESS) Refuse(what, Format("its first asset is no {0}", TypeName(wanted)));
}

void GResourceRequestBase::setErrCode(int code) {
  m_code = code;
  RoleUtils::Log(TAG, Format("setErrCode:{0}", code));
}

bool GResourceRequestBase::TakeBundle(bool unpack) {
  m_ab = m_bundleLoadRequest->GetBundle();
  if (unpack) {
    m_abObjList = m_ab->Assets();
    m_abObj = m_ab->MainAsset();
  } else {
    m_abObj = m_ab;
  }
  setErrCode(m_abObj ? CODE_SUCCESS : CODE_NET_ERROR);
  return m_abObj != nullptr;
}

void GResourceRequestBase::Destroy() {
  if (m_bundleLoadRequest) m_bundleLoadRequest->Abort();
  m_loadRoutine.Stop();
  if (m_ab) m_ab->Unload();
  m_bundleLoadRequest.reset();
  m_ab.reset();
  m_abObj.reset();
  m_abObjList.clear();
  m_code = CODE_DESTROYED;
}

}  // namespace Kivo
