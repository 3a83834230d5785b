// Many pictures on one page: scaled to one height, in rows, each with a caption.
#pragma once

#include <string>
#include <vector>

#include "engine/io/image.h"

namespace Standin {

class ContactSheet {
public:
  void Add(const Velmor::Image& picture, std::string title, std::string subtitle);
  Velmor::Image Compose() const;

private:
  struct Entry {
    Velmor::Image thumbnail;
    std::string title;
    std::string subtitle;
  };

  std::vector<Entry> m_entries;
};

}  // namespace Standin
