// A glTF file opened for reading: its records, and checked access to the bytes behind them.
// Everything that is unpacked is charged to one budget, because a small file can name the same
// bytes, or none at all, any number of times. Every method throws BundleError.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/assets/format/bundle_reader.h"
#include "engine/assets/format/gltf.h"

namespace Velmor {

class GltfSource {
public:
  /// Both arguments must outlive the source.
  GltfSource(std::string_view file, const SideFileReader& sideFiles);

  const Gltf::Document& Records() const { return m_records; }

  /// How many numbers each element of an accessor has.
  size_t Width(int accessor) const;
  /// An accessor's numbers, element after element. It must have that width.
  std::vector<float> Floats(int accessor, size_t width);
  std::vector<uint32_t> Integers(int accessor, size_t width);
  /// An image's file.
  std::string ImageBytes(const Gltf::Image& image);
  /// The bytes of a buffer view, counted against what the file may unpack to.
  std::string Bytes(int bufferView);

  void Charge(uint64_t bytes);

  /// Keys that the record lacks are somebody else's, and are left alone.
  template <typename Record>
  Record Extras(const Json& extras) {
    Record record;
    record.VisitFields([&]<typename Field>(std::string_view key, Field& field) {
      const Json* value = extras.Find(key);
      if (!value) return;
      const bool wrapped = !std::same_as<Field, std::string> && IsJsonText(*value);
      ReadJson(wrapped ? Parse(value->AsString()) : *value, field);
    });
    return record;
  }

private:
  static bool IsJsonText(const Json& value);
  Json Parse(std::string_view text);
  std::string Fetch(const std::string& uri);
  std::string_view View(int index) const;
  template <typename Number>
  std::vector<Number> Read(int accessor, size_t width);
  template <typename Number>
  void ApplySparse(const Gltf::Accessor& accessor, size_t width, std::vector<Number>& numbers) const;

  const SideFileReader& m_sideFiles;
  uint64_t m_charged = 0;
  size_t m_jsonValues = 0;
  Gltf::Document m_records;
  std::vector<std::string_view> m_buffers;
  /// The buffers that are not part of the file.
  std::deque<std::string> m_fetched;
};

}  // namespace Velmor
