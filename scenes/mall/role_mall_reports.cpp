// What the mall tells the host's analytics. Every value is as it is at the moment of the report.
#include "engine/core/format.h"
#include "engine/io/json.h"
#include "runtime/bridge/orbel.h"
#include "scenes/mall/role_mall_scene.h"

namespace Kivo {
namespace {

// Goes out as page_id with the page, mode, sex and complete-button reports;
// ev_kivo_suc_change_outfit is sent without it.
constexpr char PAGE_ID[] = "pg_kivo_dress_up";

}  // namespace

// OnStart calls this after the scene data has been read, because PageParameter takes user_from
// from that data and, while there is no avatar yet, the gender from m_sex.
void RoleMallScene::ReportPage(const std::string& event) const {
  Orbel::ReportEvent(event, {{"page_id", PAGE_ID}, {"page_parameter", PageParameter()}});
}

/// The outfit type is the mode, counted from 1.
void RoleMallScene::ReportModeEvent(const std::string& event) const {
  // A mode whose value is 0 is reported as "1", and one whose value is 2 as "3".
  const std::string outfitType = std::to_string(static_cast<int>(m_mode) + 1);
  // The two parameter fields hold JSON text of their own, so their pairs are turned into a string
  // before they enter the outer map.
  Orbel::ReportEvent(event, {{"page_id", PAGE_ID},
                             {"element_id", "em_kivo_outfit_item"},
                             {"page_parameter", PageParameter()},
                             {"element_parameter", ToJson(Orbel::Parameters{{"outfit_type", outfitType}})}});
}

void RoleMallScene::ReportSexClick() const {
  Orbel::ReportEvent(
      "ev_kivo_clck",
      {{"page_id", PAGE_ID}, {"element_id", "em_kivo_change_gender_btn"}, {"page_parameter", PageParameter()}});
}

// OnAvatarStored clears the avatar's changed flags before it calls this, so the edit flags are
// read from the model, which was given them before the upload was stored. Taken from m_role they
// would be false after each successful save.
void RoleMallScene::ReportCompleteBtn(const GRoleAvatarModel& model) const {
  if (!m_role) return;
  // Ids 12 and 40 are sent as "12,40".
  const std::string accessories = Join(m_role->GetAvatarIdList(), ",");
  const std::string features = Join(m_role->GetFaceIdList(), ",");
  const std::string& outfit = m_role->GetOOTDID();
  const std::string source = GetDressSource();
  const std::string face = model.isFaceChange ? "1" : "0";
  Orbel::ReportEvent("ev_kivo_suc_change_outfit", {{"accessories_id", accessories},
                                                   {"ootd_id", outfit},
                                                   {"gender_type", ReportGenderType()},
                                                   {"matching_source", source},
                                                   {"features_id", features},
                                                   {"have_edit_face", face},
                                                   {"have_edit_clothes", model.isDressChange ? "1" : "0"}});
  // The tap is a second event. It carries the gender inside page_parameter rather than as a field
  // of its own, and it leaves out have_edit_clothes.
  Orbel::ReportEvent("ev_kivo_clck", {{"page_id", PAGE_ID},
                                      {"element_id", "em_kivo_complete_btn"},
                                      {"page_parameter", PageParameter()},
                                      {"element_parameter", ToJson(Orbel::Parameters{{"accessories_id", accessories},
                                                                                     {"features_id", features},
                                                                                     {"ootd_id", outfit},
                                                                                     {"matching_source", source},
                                                                                     {"have_edit_face", face}})}});
}

std::string RoleMallScene::PageParameter() const {
  // Opened without scene data, the mall reports "2" as the place the user came from.
  return ToJson(Orbel::Parameters{{"gender_type", ReportGenderType()},
                                  {"user_from", m_mallSceneData ? m_mallSceneData->from : "2"}});
}

std::string RoleMallScene::ReportGenderType() const {
  // The avatar on the stage decides. The toggle's sex stands in until there is one, as in the
  // report that OnStart sends.
  if (m_role) return m_role->GetGender() == Gender::Male ? "0" : "1";
  return m_sex == GRoleSex::Male ? "0" : "1";
}

}  // namespace Kivo
