/*
 * Keeps one preset list per gender and reorders it in place when an outfit is drawn. Reads and
 * draws both go through ListOf, so a reference obtained earlier shows the new order too.
 */
#include "scenes/register/register_utils.h"

#include <utility>

#include "engine/core/random.h"
#include "runtime/namespaces.h"

namespace Kivo {

// The first number of an entry must equal its position.
RegisterSelectedModels& RegisterUtils::ListOf(Gender gender) {
  static RegisterSelectedModels s_selectedFemaleModels{
      {0, 90050, {9043, 9044, 9045, 9046, 9047}},       {1, 90051, {9048, 9049, 9050, 9051, 9052, 9133}},
      {2, 90052, {9053, 9054, 9055, 9056, 9057, 9058}}, {3, 90053, {9059, 9060, 9061, 9062, 9063, 9064, 9065}},
      {4, 90101, {9085, 9086, 9087, 9088, 9089}},       {5, 90102, {9091, 9092, 9093}},
  };
  static RegisterSelectedModels s_selectedMaleModels{
      {0, 90001, {9013, 9002, 9003, 9004, 9041, 9042}},
      {1, 90006, {9022, 9023, 9024, 9025, 9026}},
      {2, 90008, {9033, 9034, 9035, 9036, 9037, 9038, 9039}},
      {3, 90054, {9066, 9067, 9068, 9069}},
      {4, 90055, {9070, 9071, 9072, 9073}},
      {5, 90056, {9074, 9075, 9076, 9077, 9078, 9079}},
  };
  return gender == Gender::Female ? s_selectedFemaleModels : s_selectedMaleModels;
}

RegisterSelectedModel RegisterUtils::GetInitialAvatarModel(Gender gender) {
  RegisterSelectedModels& models = ListOf(gender);
  // Relies on Random::Int leaving out its upper bound.
  RegisterSelectedModel& drawn = models[Random::Int(0, static_cast<int>(models.size()))];
  std::swap(drawn, models.front());
  // Swapping the indices back keeps them equal to the positions. If 2 is drawn from the fresh
  // female list, 90052 moves to the front with index 0, and 90050 to position 2 with index 2.
  std::swap(drawn.index, models.front().index);
  return models.front();
}

}  // namespace Kivo
