// The floor the start-up is measured against: a bare Qt Widgets window of the
// start-up screen's size that paints one label and one button, and nothing of
// ours. It runs until it is closed (the benchmark's hook ends it at its
// first frame).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(613, 403);  // the start-up screen: 9195 x 6045 twips
    window.setWindowTitle(QStringLiteral("Bare window"));
    QLabel label(QStringLiteral("Do you agree to the license agreement to the left?"), &window);
    label.setGeometry(336, 288, 249, 17);
    QPushButton button(QStringLiteral("I Agree"), &window);
    button.setGeometry(336, 312, 145, 41);
    window.show();
    return QApplication::exec();
}
