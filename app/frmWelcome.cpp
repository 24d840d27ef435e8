#include "frmWelcome.h"

#include "Controls.h"
#include "MakerSettings.h"
#include "Picture.h"
#include "VersionText.h"

namespace {

constexpr quint32 PaleCyan = 0x00FFFFC0;

VbFont titleFont(double points) {
    return {.family = QStringLiteral("Times New Roman"),
            .points = points,
            .bold = true,
            .italic = true};
}

} // namespace

frmWelcome::frmWelcome() {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("Welcome"));
    setGeometry(Twips{1080, 1485, 11430, 8310}.toPixels());
    Paint(this, PaleCyan, VbColors::WindowText);

    Label3 = AddLabel(this, "Label3",
                      {.caption = QStringLiteral("Torvel"),
                       .at = {4320, 1080, 7455, 1215},
                       .font = titleFont(48),
                       .align = Qt::AlignHCenter,
                       .back = PaleCyan,
                       .fore = VbColors::WindowText});

    Picture1 = new VbPictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips{6240, 2640, 3615, 3015}.toPixels());
    Paint(Picture1, VbColors::ButtonFace, VbColors::ButtonText);
    Picture1->setPicture(BuiltInPicture(QStringLiteral("welcome-logo.jpg")));

    Label5 = AddLabel(this, "Label5",
                      {.caption = {},
                       .at = {5880, 7440, 4455, 495},
                       .font = titleFont(22.5),
                       .align = Qt::AlignHCenter,
                       .back = PaleCyan,
                       .fore = VbColors::WindowText});
    Label4 = AddLabel(this, "Label4",
                      {.caption = Maker::CopyrightLine,
                       .at = {5640, 8520, 5175, 495},
                       .font = titleFont(14.25),
                       .back = PaleCyan,
                       .fore = VbColors::WindowText});
    Label1 = AddLabel(this, "Label1",
                      {.caption = Maker::Title,
                       .at = {6120, 9600, 3735, 495},
                       .font = titleFont(14.25),
                       .back = PaleCyan});
}

void frmWelcome::Load() {
    Label5->setCaption(VersionText());
}
