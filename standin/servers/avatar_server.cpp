/*
 * Answers the avatar commands from memory. Avatars are kept by user and gender: the first request
 * for one derives it from the catalogue and gives it an outfit, and a save replaces it. The
 * handlers hold on to this object and read the current user anew at each call, so both must last
 * as long as the gateway may call them.
 */
#include "standin/servers/avatar_server.h"

#include <algorithm>
#include <map>

#include "engine/core/time.h"

namespace Standin {
namespace {

using namespace naxel::kivo::useravatar;
using Kivo::FacePartType;
using Kivo::Gender;

constexpr uint64_t AI_ACCOUNT = 30003;
constexpr uint64_t AI_MODEL = 100002;
constexpr int OUTFIT_TAB = 2;

// A part made for no gender fits everyone.
bool Fits(Gender made, Gender wearer) { return made == wearer || made == Gender::NoGender; }

/// The n-th of the rows that pass, counting round and round; null when none does.
template <class Row>
const Row* Pick(const std::vector<Row>& rows, uint64_t n, auto passes) {
  std::vector<const Row*> choices;
  for (const Row& row : rows) {
    if (passes(row)) choices.push_back(&row);
  }
  // With three choices, n = 7 gives the one at index 1. The pointer leads into the caller's rows
  // and lasts only as long as they do.
  return choices.empty() ? nullptr : choices[n % choices.size()];
}

// Nothing here is random, so a user gets the same look in each run with the same tables. Where no
// row fits, that part of the avatar is left unset.
Avatar DeriveAvatar(const Kivo::GRoleMallConfig& mall, uint64_t user, Gender gender) {
  // An unsaved user's gender follows from whether the id is odd, so ids of one gender are two
  // apart. Halving closes the gaps: 11, 13 and 15 give 5, 6 and 7. Without it, an even number of
  // choices would have half of them left out for each gender.
  const uint64_t n = user / 2;
  Avatar avatar;
  avatar.set_version(1);
  avatar.set_gender(static_cast<int>(gender));
  if (const auto* tone = Pick(mall.colors.skin0_rgb_list, n, [](const auto&) { return true; })) {
    avatar.mutable_skin_color()->set_argb(*tone);
  }
  const auto isOutfit = [&](const auto& good) { return good.tab_type == OUTFIT_TAB && Fits(good.gender, gender); };
  if (const auto* outfit = Pick(mall.goods, n, isOutfit)) {
    for (const int part : outfit->part_ids) avatar.add_dresses()->set_part_id(part);
  }
  for (const auto type : {FacePartType::Head, FacePartType::Eyebrow, FacePartType::EyeShape, FacePartType::Pupil}) {
    const auto isOfType = [&](const auto& part) { return part.type == type && Fits(part.gender, gender); };
    if (const auto* part = Pick(mall.faceParts, n, isOfType)) avatar.add_faces()->set_part_id(part->part_id);
  }
  return avatar;
}

// Copies what the request carries; the version and the outfit's id are left for Save to fill in.
Avatar AvatarFrom(const SaveAvatarReq& request) {
  Avatar avatar;
  avatar.set_last_updated_ts(Velmor::WallClock::NowMs() / 1000);
  avatar.set_gender(request.gender());
  avatar.set_photo_url(request.photo_url());
  *avatar.mutable_skin_color() = request.skin_color();
  for (const SavedDress& saved : request.dresses()) {
    Dress& dress = *avatar.add_dresses();
    dress.set_part_id(saved.part_id());
    *dress.mutable_customized() = saved.customized();
  }
  for (const SavedFace& saved : request.facees()) {
    Face& face = *avatar.add_faces();
    face.set_part_id(saved.part_id());
    face.set_params(saved.params());
    *face.mutable_customized() = saved.customized();
  }
  return avatar;
}

/// It is sold, and no free good has it.
bool MustBeBought(const SyncGoodsListRsp& list, int64_t part) {
  bool sold = false;
  for (const GoodV2& good : list.goods()) {
    if (std::ranges::count(good.parts(), part) == 0) continue;
    // One free good settles it, even after a paid one with the same part. A part that no good
    // contains is not sold, so it passes as well.
    if (good.price_info().is_free()) return false;
    sold = true;
  }
  return sold;
}

/// A bag names every good, also those that the user has none of.
GetBagRsp BagOf(const Catalogue& catalogue) {
  std::map<uint64_t, const SelfItem*> held;
  for (const SelfItem& item : catalogue.bag.self_items()) held[item.good_id()] = &item;
  GetBagRsp bag;
  for (const GoodV2& good : catalogue.goods.goods()) {
    // The list of goods leads: a held item whose good is not listed is left out, and a good that
    // is not held gets an entry with its id alone.
    const auto entry = held.find(good.good_id());
    if (entry != held.end()) {
      *bag.add_self_items() = *entry->second;
    } else {
      bag.add_self_items()->set_good_id(good.good_id());
    }
  }
  return bag;
}

Gender RequireGender(int number) {
  const auto gender = static_cast<Gender>(number);
  // The cast accepts any number, so the check comes after it. It also turns away NoGender, which
  // is for parts and not for wearers.
  if (gender != Gender::Male && gender != Gender::Female) throw Refusal{Gateway::CODE_BAD_REQUEST, "no such gender"};
  return gender;
}

template <class Rsp>
Rsp ReplyWith(const Avatar& avatar) {
  Rsp reply;
  *reply.mutable_avatar() = avatar;
  return reply;
}

}  // namespace

AvatarServer::AvatarServer(Gateway& gateway, const uint64_t& user, const Catalogue& catalogue, OutfitServer& outfits)
    : m_user(user), m_catalogue(catalogue), m_outfits(outfits) {
  gateway.On<GetAvatarReq>("Gateway.AvatarSvc_GetAvatar",
                           [this](const auto&) { return ReplyWith<GetAvatarRsp>(AvatarOf(m_user)); });
  gateway.On<GetAvatarByGenderReq>("Gateway.AvatarSvc_GetAvatarByGender", [this](const auto& request) {
    // Looking at the other gender may derive and store that avatar, but does not change which one
    // the user wears.
    return ReplyWith<GetAvatarRsp>(AvatarOf(m_user, RequireGender(request.gender())));
  });
  gateway.On<GetOtherAvatarReq>("Gateway.AvatarSvc_GetOtherAvatar", [this](const auto& request) {
    return ReplyWith<GetOtherAvatarRsp>(AvatarOf(request.other_uid()));
  });
  gateway.On<SaveAvatarReq>("Gateway.AvatarSvc_SaveAvatar", [this](const auto& request) { return Save(request); });
  gateway.On<GetBagReq>("Gateway.AvatarSvc_GetBag", [this](const auto&) { return BagOf(m_catalogue); });
}

Avatar& AvatarServer::AvatarOf(uint64_t user) {
  const auto saved = m_savedGenders.find(user);
  if (saved != m_savedGenders.end()) return AvatarOf(user, saved->second);
  return AvatarOf(user, user % 2 == 1 ? Gender::Male : Gender::Female);
}

Avatar& AvatarServer::AvatarOf(uint64_t user, Gender gender) {
  // Only a new key is filled in below; a saved or already derived avatar comes back untouched.
  // Entries of a map do not move, so the reference stays good as others are added.
  const auto [entry, isNew] = m_avatars.try_emplace({user, gender});
  Avatar& avatar = entry->second;
  if (isNew) {
    avatar = DeriveAvatar(m_catalogue.mall, user, gender);
    if (user == AI_ACCOUNT) avatar.set_model_id(AI_MODEL);
    // Comes last, so that the outfit is created from an avatar that already has its parts.
    avatar.set_ootd_id(m_outfits.Create(user, avatar).ootd_id());
  }
  return avatar;
}

SaveAvatarRsp AvatarServer::Save(const SaveAvatarReq& request) {
  const Gender gender = RequireGender(request.gender());
  SaveAvatarRsp reply;
  for (const SavedDress& dress : request.dresses()) {
    // The first part that must be bought ends the save before anything is stored, and the reply
    // names that part alone.
    if (!MustBeBought(m_catalogue.goods, dress.part_id())) continue;
    reply.set_error(SaveAvatarRsp::NEED_BUY);
    reply.set_err_msg("part " + std::to_string(dress.part_id()) + " must be bought first");
    return reply;
  }

  Avatar avatar = AvatarFrom(request);
  // Counts on from the avatar worn until now, whichever gender it has, so this must run before the
  // saved gender changes. If user 11 saves a female avatar first, the derived male one has version
  // 1 and the saved one gets 2.
  avatar.set_version(AvatarOf(m_user).version() + 1);
  OOTD* outfit = m_outfits.Find(request.ref_ootd_id());
  // A known outfit is reused as it stands, and the request's preview is then not applied; only a
  // new outfit takes it.
  if (!outfit) {
    outfit = &m_outfits.Create(m_user, avatar);
    outfit->set_preview_url(request.ootd_preview_url());
  }
  avatar.set_ootd_id(outfit->ootd_id());
  m_avatars[{m_user, gender}] = avatar;
  m_savedGenders[m_user] = gender;

  reply.set_version(avatar.version());
  reply.set_ootd_id(outfit->ootd_id());
  reply.set_ootd_url(outfit->ootd_url());
  return reply;
}

}  // namespace Standin
