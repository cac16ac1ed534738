#pragma once

#include <QSplashScreen>

// The start-up picture with a one-line message on a translucent bar at its foot.
class XSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit XSplashScreen(const QPixmap& pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());

    void showMessage(const QString& text);
    QString message() const { return m_message; }

protected:
    void drawContents(QPainter* painter) override;

private:
    QString m_message;
};
