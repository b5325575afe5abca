#include "zrv_graph.h"

#include <QPixmap>

TfZRVG* fZRVG = nullptr;

TfZRVG::TfZRVG(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setupUi(this);
    setObjectName(QStringLiteral("fZRVG"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Biology simulation: 3-species predator\u2013prey model"));
    move(131, 20);
    resize(1162, 752);
    ApplyDesignFonts();
    // The two lines are texts to read, not stops of the Tab key.
    stTitle->setFocusPolicy(Qt::NoFocus);
    stLV->setFocusPolicy(Qt::NoFocus);
    connect(btClose, &QPushButton::clicked, this, &TfZRVG::btCloseClick);
    FormCreate();
}

void TfZRVG::ApplyDesignFonts() {
    QFont Font17 = font();
    Font17.setPixelSize(17);
    stLV->setFont(Font17);
    Font17.setBold(true);
    stTitle->setFont(Font17);
}

void TfZRVG::FormCreate() {
    ImageWidth = imGraph->width();
    ImageHeight = imGraph->height();
    PlotLeft = 70;
    PlotRight = ImageWidth - 40;
    PlotTop = 60;
    PlotBottom = ImageHeight - 40;
    Canvas = NewPlotCanvas(ImageWidth, ImageHeight);
    ShowPicture();
}

void TfZRVG::btCloseClick() {
    close();
}

void TfZRVG::ShowPicture() {
    imGraph->setPixmap(QPixmap::fromImage(Canvas.Bitmap));
}
