// The yardstick of the start-up figures: the least a Qt Widgets program does to show a window,
// an empty main window and nothing else. It links the toolkit's widgets only and runs until it
// is ended (tbx_xmapwatch ends it once the window is mapped).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Leer"));
  window.resize(625, 513);
  window.show();
  return app.exec();
}
