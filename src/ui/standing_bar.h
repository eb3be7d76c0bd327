#pragma once

#include <QProgressBar>

// 局势 on the HUD: both sides' chances to win as the expert estimates them,
// a thin bar split in the sides' colours with each side's share above it.
// A progress bar to assistive technology: its value is the government's
// chance in percent, its description says both.
class StandingBar : public QProgressBar {
    Q_OBJECT
public:
    explicit StandingBar(QWidget *parent = nullptr);
    // The coup's chance in thousandths (MatchState::standing).
    void set_coup_chance(int thousandths);
    int government_percent() const { return value(); }
    QString text() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
};
