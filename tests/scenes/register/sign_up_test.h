// The sign-up scene as the host opens it, with what a user sees of it and what the host hears.
#pragma once

#include "avatar/model/grole.h"
#include "engine/core/scene.h"
#include "scenes/register/register_utils.h"
#include "tests/support/host_test.h"

namespace Kivo {

using Texts = std::vector<std::string>;

class SignUpTest : public Standin::HostTest {
protected:
  static constexpr char USER[] = R"({"nickname":"Mia","birthday":946684800})";

  struct Report {
    std::string event;
    OrderedMap<std::string, std::string> parameters;
  };

  static const RegisterSelectedModel& Preset(Gender gender, int index) {
    return RegisterUtils::GetSelectedModels(gender).at(index);
  }

  /// Empty while neither is shown.
  static Ref<GRole> ShownRole() { return Scenes::FindNode("Avatars")->FindComponent<GRole>(); }
  static bool IsShown(const std::string& path) {
    const Ref<Node> node = Scenes::FindNode(path);
    return node && node->IsActive();
  }

  /// By the parts other than the hair, which has another id under a cap.
  static bool Wears(const std::vector<int>& worn, const RegisterSelectedModel& preset) {
    const auto isMissing = [&](int id) { return std::ranges::count(worn, id) == 0; };
    return std::ranges::count_if(preset.dressIds, isMissing) <= 1;
  }
  static bool Wears(const Ref<GRole>& role, const RegisterSelectedModel& preset) {
    return Wears(role->GetAvatarIdList(), preset);
  }

  void OpenSignUp(const std::string& data = USER) {
    if (!IsRunning()) Start();
    OpenScene("Register", data);
    StepUntil([] { return ShownRole() != nullptr; }, "the avatar");
  }

  void OpenQuickStep(const std::string& data = USER) {
    OpenSignUp(data);
    Tap("QuickPick");
    Locate("Preset0");
  }

  void AwaitDressed() {
    StepUntil([] { return ShownRole()->isReady(); }, "the outfit");
    Step(2);
  }

  void Pick(int index) {
    Tap(Format("Preset{0}", index));
    AwaitDressed();
  }

  /// The analytics events since the last call.
  std::vector<Report> TakeReports() {
    std::vector<Report> reports;
    for (const auto calls = Calls("Report.reportEvent"); m_reportsTaken < calls.size(); ++m_reportsTaken) {
      const Json::Array& arguments = calls[m_reportsTaken].arguments;
      reports.push_back({arguments[0].AsString(), FromJson<decltype(Report::parameters)>(arguments[1].AsString())});
    }
    return reports;
  }

  /// The same, each as its name and then its keys and values: "pgin dt_pgid=pg_kivo_home".
  Texts TakeReportLines() {
    Texts lines;
    for (const Report& report : TakeReports()) {
      lines.push_back(report.event);
      for (const auto& [key, value] : report.parameters) lines.back() += " " + key + "=" + value;
    }
    return lines;
  }

private:
  size_t m_reportsTaken = 0;
};

}  // namespace Kivo
