// Avatars with animations whose every moment is known. Each body clip lasts two seconds, in which it slides the
// skeleton's root from x = 0 to x = 1: where the root is tells how far the clip has played.
#pragma once

#include "avatar/assets/config_manager.h"
#include "engine/assets/format/bundle_writer.h"
#include "standin/servers/catalogue.h"
#include "tests/avatar/model/avatar_test.h"

namespace Kivo {

class MotionTest : public AvatarTest {
protected:
  struct Motion {
    bool body = true;
    bool expression = false;
    /// Slides the node of this name below the foreground, as the body clip does the root.
    std::string scenery;
    bool prop = false;
  };

  /// The pattern of an animation's download.
  static std::string MotionUrl(int id) { return Format("*/testmotion{0}", id); }

  /// Puts an animation on the CDN and into the resource table, in place of any with that id. Call it before the start.
  void Publish(int id, const Motion& motion) {
    auto& table = servers.catalogue->resources;
    auto& resource = *table.add_res_infos();
    resource.set_resource_id(std::stoi(Format("20{0}", id)));
    resource.set_velmor_url(Format("testmotion{0}", id));
    table.set_resource_upadte_seq(table.resource_upadte_seq() + 1);
    servers.cdn.Publish(Format("/{0}/{1}/testmotion{2}", table.base_dir(), table.client_plat(), id), BundleOf(motion));
  }

  /// A callback that adds "NAME True" or "NAME False" to `answers`.
  std::function<void(bool)> Noting(std::string name) {
    return [this, name](bool result) { answers.push_back(Format("{0} {1}", name, result)); };
  }

  void AwaitAnswers(size_t count) {
    StepUntil([&] { return answers.size() >= count; }, "the answers");
  }

  static float Progress(const Ref<GRole>& role) { return role->m_avatar->BoneRoot->LocalPosition().x; }

  std::vector<std::string> answers;

private:
  static std::string BundleOf(const Motion& motion) {
    BundleData bundle;
    const auto addSlide = [&bundle](std::string clipName, std::string path) {
      bundle.assets.push_back({AssetKind::Clip, static_cast<int>(bundle.clips.size())});
      bundle.clips.push_back({clipName, {{.path = path, .times = {0, 2}, .values = {0, 0, 0, 1, 0, 0}}}});
    };
    if (motion.body) addSlide("anim", "root");
    if (motion.expression) addSlide("bsEmo", "nothing");
    if (!motion.scenery.empty()) addSlide("prop", motion.scenery);
    if (motion.prop) {
      const int prop =
          bundle.AddNode({.name = "Prop",
                          .components = {{"Animator", R"({"controller":"PropController"})"},
                                         {"LodGroup"},
                                         {"GRoleAnimConfigComponent",
                                          R"({"animType":1,"oneTMPs":["one_text"],"oneImgs":["one_img"]})"}}});
      bundle.AddNode({.name = "Ball"}, prop);
      bundle.AddNode({.name = "one_text", .components = {{"WorldText", R"({"text":"?","fontSize":20})"}}}, prop);
      bundle.AddNode({.name = "one_img", .components = {{"SpriteRenderer"}}}, prop);
      bundle.assets.push_back({AssetKind::Template, prop});
      addSlide("Roll", "Ball");
      bundle.controllers.push_back({"PropController", {{.states = {{"Rest"}, {"PlayAction", "Roll"}}}}});
    }
    return WriteBundle(bundle);
  }
};

}  // namespace Kivo
