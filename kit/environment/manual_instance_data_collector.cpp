/*
 * Cuts each stored list into slices of at most BATCH_SIZE matrices and draws every slice with one
 * call: 2500 copies go as 1022, 1022 and 456.
 */
#include "kit/environment/manual_instance_data_collector.h"

#include <algorithm>

#include "engine/render/graphics.h"

namespace Kivo {

void ManualInstanceDataCollector::OnFrame() {
  for (const ManualInstanceData& data : datas) {
    const std::span<const Mat4> matrices = data.TRSMatrix;
    for (size_t first = 0; first < matrices.size(); first += BATCH_SIZE) {
      Graphics::DrawInstanced(data.mesh, 0, data.mat,
                              matrices.subspan(first, std::min(BATCH_SIZE, matrices.size() - first)));
    }
  }
}

}  // namespace Kivo
