#pragma once
// A line drawn between two end points given in the window's twips; the
// widget covers the line's bounding box.

#include <QWidget>

namespace mireltest {

class line_control final : public QWidget {
    Q_OBJECT

public:
    explicit line_control(QWidget* parent = nullptr);

    void set_end_points(double x1, double y1, double x2, double y2);
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace mireltest
