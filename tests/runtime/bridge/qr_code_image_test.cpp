/*
 * Checks what an image of a QR code puts on the screen and how often it asks the host for a
 * matrix. Most tests script the host's matrix, set the content, then render a frame and read one
 * pixel per cell back as a string of characters, so they compare what is drawn and not internal
 * state. The image lies over a grey plate, which shows through wherever no code is drawn.
 */
#include "runtime/bridge/qr_code_image.h"

#include "engine/ui/build.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only the value 1 is dark: the rows 1,0,2 and 0,1,1 are expected on the screen as "#.." and
// ".##", with the 2 drawn white.
constexpr const char* CHEQUER = R"({"width":3,"height":2,"data":[1,0,2,0,1,1]})";

class QrImage : public Standin::HostTest {
protected:
  static constexpr int SIDE = 300;

  void SetUp() override {
    Start();
    m_canvas = Ui::AddCanvas(nullptr, "Canvas");
    // Grey is neither 0 nor 255 in its red channel, so a hidden image reads as '-' and cannot be
    // taken for a light cell.
    Ui::AddPlate(m_canvas, "Backdrop", Ui::Fill(), Color::Hex(0x808080));
  }

  Ref<QRCodeImage> AddImage() {
    return Ui::Add<QRCodeImage>(m_canvas, "Code", Ui::At(Alignment::TopLeft, {0, 0}, {SIDE, SIDE}));
  }

  void HostGives(const std::string& json) {
    modules.Define("QRCode.generate", [json](std::string, int) { return Standin::JavaJson(json); });
  }

  /// The screen, row by row, near the corner of each cell of a grid over the image: # black, . white, - neither.
  std::string Cells(int columns = 3, int rows = 2) {
    Step();
    const Image screen = Screenshot();
    std::string cells;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        // Pixels are four bytes each, red first, and the sample lies two pixels inside the cell.
        // In a grid of 3 by 2, row 1 and column 2 read x = 200 + 2 and y = 150 + 2.
        const int red = screen.pixels[4 * ((row * SIDE / rows + 2) * screen.width + column * SIDE / columns + 2)];
        cells += red == 0 ? '#' : red == 255 ? '.' : '-';
      }
    }
    return cells;
  }

  Ref<Canvas> m_canvas;
};

TEST_F(QrImage, IsInvisibleUntilItHasACodeAndIgnoresEmptyText) {
  HostGives(CHEQUER);
  const Ref<QRCodeImage> image = AddImage();
  image->SetContent("");
  EXPECT_EQ(Cells(), "------");

  image->SetContent("link");
  image->SetContent("");
  EXPECT_EQ(Cells(), "#...##");
  // The single call shows that empty text never reaches the host, neither before a code is set nor
  // after.
  EXPECT_THAT(ArgumentsOf("QRCode.generate"), ElementsAre(R"(["link",1])"));
}

TEST_F(QrImage, ShowsEveryModuleOfARealCodeSetWhileItWasInactive) {
  m_canvas->GetNode().SetActive(false);
  const Ref<QRCodeImage> image = AddImage();
  image->level = QRCode::ErrorLevel::H;
  image->SetContent("https://kivo.example/ootd/12345");
  EXPECT_THAT(Calls("QRCode.generate"), IsEmpty());
  m_canvas->GetNode().SetActive(true);

  // Generated again from the image's own content and level, so the expected grid has the same size
  // and cells as the one on the screen.
  const QRCode::Matrix matrix = QRCode::Generate(image->content, image->level).value();
  std::string expected;
  for (const char module : matrix.data.data) expected += module == 1 ? '#' : '.';
  EXPECT_EQ(Cells(matrix.width, matrix.height), expected);
}

TEST_F(QrImage, ACopyShowsTheCodeOfItsOriginalWithoutAskingTheHostAgain) {
  HostGives(CHEQUER);
  const Ref<QRCodeImage> image = AddImage();
  image->SetContent("link");
  Step();
  // The original stays hidden from here on, so the cells read below can come only from the copy.
  image->GetNode().SetActive(false);
  const Ref<Node> copy = image->GetNode().Instantiate(m_canvas->GetNode());
  copy->SetActive(true);
  EXPECT_EQ(Cells(), "#...##");
  EXPECT_THAT(ArgumentsOf("QRCode.generate"), ElementsAre(R"(["link",1])"));
}

TEST_F(QrImage, AnUnusableMatrixIsLoggedAndHidesTheOldCode) {
  const Ref<QRCodeImage> image = AddImage();
  // Some rows pass a careless size check: -1 times -1 matches one value, and 65536 times 65536
  // wraps to 0 in 32 bits, which matches the empty list.
  const char* const unusable[] = {
      "null",
      R"({"width":0,"height":2,"data":[1,1]})",
      R"({"width":-1,"height":-1,"data":[1]})",
      R"({"width":2,"height":2,"data":[1,1,1]})",
      R"({"width":65536,"height":65536,"data":[]})",
  };
  for (size_t complaints = 0; const char* matrix : unusable) {
    HostGives(CHEQUER);
    image->SetContent("old");
    // A weak pointer does not keep the texture alive, so it expires once the image lets go of the
    // old code.
    const std::weak_ptr<Texture> oldTexture = image->GetTexture();
    HostGives(matrix);
    image->SetContent("new");

    EXPECT_EQ(Cells(), "------") << matrix;
    EXPECT_TRUE(oldTexture.expired());
    EXPECT_EQ(Logged("no usable matrix").size(), ++complaints);
  }
}

}  // namespace
}  // namespace Kivo
