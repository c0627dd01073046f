#pragma once
// An image area that stretches its picture over its whole frame, without
// keeping the picture's proportions.

#include <QImage>
#include <QWidget>

namespace mireltest {

class picture_control final : public QWidget {
    Q_OBJECT

public:
    explicit picture_control(QWidget* parent = nullptr);

    void set_picture(const QImage& picture);
    // Loads a picture at the control's size (vector pictures stay sharp).
    bool load_picture(const QString& path);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace mireltest
