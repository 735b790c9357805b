#pragma once

#include <QWidget>

// A top-level window of the program. Subclasses load their definition in the
// constructor and finish their set-up in FormCreate, which the application
// calls once the global reference to the window has been stored.
class TForm : public QWidget
{
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);

    // Centres the window on the primary screen the first time it is shown.
    void setScreenCentered(bool centered) { m_screenCentered = centered; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_screenCentered = false;
    bool m_placed = false;
};

// Moves the window so that its frame is centred on the primary screen.
void placeAtScreenCentre(QWidget *window);
