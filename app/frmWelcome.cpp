/*
 * The welcome page, a maximised child window. The constructor places the title, a built-in logo
 * picture and three text labels on one pale background. Load then fills the empty version label
 * with Vb::VersionText().
 */
#include "app/frmWelcome.h"

#include "common/BuiltInPicture.h"
#include "common/MakerSettings.h"
#include "runtime/Controls.h"
#include "runtime/Label.h"
#include "runtime/Picture.h"
#include "runtime/VersionText.h"

namespace {

// The window and every label share this background, so the labels show no boxes of their own.
constexpr quint32 PaleCyan = 0x00FFFFC0;

// Every label on the page uses this bold italic Times New Roman face; only the size changes: 48
// points for the title, 22.5 for the version and 14.25 for the maker's lines.
Vb::Font titleFont(double points) {
    return {.family = QStringLiteral("Times New Roman"),
            .points = points,
            .bold = true,
            .italic = true};
}

} // namespace

frmWelcome::frmWelcome() {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("Welcome"));
    setGeometry(Vb::Twips{1080, 1485, 11430, 8310}.toPixels());
    Vb::paint(this, PaleCyan, Vb::Colors::WindowText);

    Label3 = Vb::addLabel(this, "Label3",
                          {.caption = QStringLiteral("Torvel"),
                           .at = {4320, 1080, 7455, 1215},
                           .font = titleFont(48),
                           .align = Qt::AlignHCenter,
                           .back = PaleCyan,
                           .fore = Vb::Colors::WindowText});

    Picture1 = Vb::addPictureBox(this, "Picture1",
                                 {.at = {6240, 2640, 3615, 3015},
                                  .picture = builtInPicture(QStringLiteral("welcome-logo.jpg"))});

    Label5 = Vb::addLabel(this, "Label5",
                          {.caption = {},
                           .at = {5880, 7440, 4455, 495},
                           .font = titleFont(22.5),
                           .align = Qt::AlignHCenter,
                           .back = PaleCyan,
                           .fore = Vb::Colors::WindowText});
    Label4 = Vb::addLabel(this, "Label4",
                          {.caption = Maker::CopyrightLine,
                           .at = {5640, 8520, 5175, 495},
                           .font = titleFont(14.25),
                           .back = PaleCyan,
                           .fore = Vb::Colors::WindowText});
    Label1 = Vb::addLabel(this, "Label1",
                          {.caption = Maker::Title,
                           .at = {6120, 9600, 3735, 495},
                           .font = titleFont(14.25),
                           .back = PaleCyan});
}

void frmWelcome::Load() {
    Label5->setCaption(Vb::VersionText());
}
