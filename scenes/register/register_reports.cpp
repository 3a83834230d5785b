// What the sign-up scene tells the host's analytics. Every value is as it is at the moment of the report.
#include "engine/core/format.h"
#include "engine/io/json.h"
#include "runtime/bridge/orbel.h"
#include "scenes/register/register.h"

namespace Kivo {
namespace {

// Puts the digit 1 in front of the icon id, so 90050 is reported as "190050".
std::string OutfitId(const RegisterSelectedModel& preset) { return Format("1{0}", preset.iconId); }

// Follows the order of the list at that moment, which GetInitialAvatarModel may have changed. The
// untouched female list starts "190050,190051".
std::string AllOutfitIds(Gender gender) {
  std::vector<std::string> ids;
  for (const auto& preset : RegisterUtils::GetSelectedModels(gender)) ids.push_back(OutfitId(preset));
  return Join(ids, ",");
}

}  // namespace

void Register::Report(std::string event) const {
  Orbel::ReportEvent(std::move(event), {{"page_id", PageId()}, {"page_parameter", PageParameter()}});
}

void Register::ReportClick(std::string elementId, std::optional<std::string> elementParameter) const {
  Orbel::Parameters parameters{
      {"page_id", PageId()}, {"element_id", std::move(elementId)}, {"page_parameter", PageParameter()}};
  // Without a parameter the key is left out altogether, which differs from sending it empty.
  if (elementParameter) parameters["element_parameter"] = std::move(*elementParameter);
  Orbel::ReportEvent("ev_kivo_clck", std::move(parameters));
}

std::string Register::PageId() const {
  return m_isStepFourth ? "pg_kivo_quic_select_outfit" : "pg_kivo_customize_avatar";
}

// Gives JSON text, which is nested as one value in the event. The fourth step names all the
// outfits on offer, any other step just the one from FirstPreset().
std::string Register::PageParameter() const {
  // Any gender but the male one is sent as "1".
  Orbel::Parameters page{{"gender_type", m_gender == Gender::Male ? "0" : "1"}};
  if (m_isStepFourth) {
    page["all_ootd_id"] = AllOutfitIds(m_gender);
  } else {
    page["ootd_id"] = OutfitId(FirstPreset());
  }
  return ToJson(page);
}

// The values are text or absent, hence the joined face ids and the index turned into a string.
std::string Register::OutfitParameter() const {
  return ToJson(OrderedMap<std::string, std::optional<std::string>>{
      {"ootd_id", OutfitId(FirstPreset())},
      {"accessories_id", m_lastDresses},
      {"features_id", Join(m_male->GetFaceIdList(), ",")},
      {"clothe_location", std::to_string(m_lastSelectedIndex)},
  });
}

}  // namespace Kivo
