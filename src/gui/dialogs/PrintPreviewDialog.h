#pragma once

#include "core/display/PrintPageLayout.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QPrinterInfo>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QPainter;
class QPlainTextEdit;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QSpinBox;
class QSplitter;

// Prints one picture on one page, framed, with an optional caption strip under it holding a
// text and a logo, beside a live preview of the page. Printer, page and caption settings, the
// logo and the font are kept in the settings file between sessions. Without an installed
// printer the preview still works and printing is disabled.
class PrintPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    enum PrintMode { ResizeImage = 0, CropImage = 1 };

    // The settings are kept in the settings file handed in (none: not kept, the dialog opens with
    // its defaults).
    PrintPreviewDialog(const QImage& image, QString settingsFile, QWidget* parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintPreviewDialog() override;

    // The label of a paper-size id of the paper list; empty for ids the list does not offer.
    static QString paperLabel(int id);

    // Where the parts of the page go on a device of that resolution and sheet, with the
    // dialog's present settings.
    PrintPageLayout pageLayout(double dpiX, double dpiY, const QRectF& paper, const QRectF& page) const;
    // Draws caption, logo, picture and frame as the layout places them.
    void paintPage(QPainter& painter, const PrintPageLayout& layout, PrintMode mode) const;
    // The layout of the last page printed or previewed.
    PrintPageLayout lastLayout() const { return m_LastLayout; }

    QImage image() const { return m_Image; }
    QImage logo() const { return m_Logo; }
    QFont captionFont() const { return m_Font; }
    bool isImperial() const;

    QSplitter* splitter = nullptr;
    QGroupBox* gpControl = nullptr;
    QPrintPreviewWidget* PrintPreview = nullptr;
    QPushButton* pbPrint = nullptr;
    QSpinBox* copies = nullptr;
    QComboBox* cbPrinter = nullptr;
    QComboBox* cbOrientation = nullptr;
    QComboBox* cbMargin = nullptr;
    QComboBox* cbPaper = nullptr;
    QComboBox* cbPrintMode = nullptr;
    QDoubleSpinBox* sbCaptionHeight = nullptr;
    QPushButton* pbFont = nullptr;
    QPlainTextEdit* captionEdit = nullptr;
    QCheckBox* cbLogo = nullptr;
    QPushButton* pbOpenLogo = nullptr;
    QPushButton* pbClose = nullptr;

public slots:
    virtual void languageChange();
    virtual void PrinterChanged(int index);
    virtual void PrintClicked();
    virtual void Print(QPrinter* printer);
    virtual void SettingChanged();
    virtual void OpenLogoClicked();
    virtual void FontClicked();
    void reject() override;
    virtual void PrintModeResizeImage(QPrinter* printer);
    virtual void PrintModeCropImage(QPrinter* printer);

protected:
    virtual void restoreState();
    virtual void saveState();
    // The paper sizes a printer of the list offers, in the platform's order, and its default.
    virtual QList<QPageSize> supportedPageSizes(int printerIndex) const;
    virtual int defaultPageSizeId(int printerIndex) const;
    virtual QString openLogoFileName();
    // The caption text in its strip; the place where the map's captions can add to the page.
    virtual void drawCaption(QPainter& painter, const QRectF& area) const;

    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupForm();
    void fillPrinters();
    void fillOrientations();
    void fillPrintModes();
    void applyLocaleUnits();
    void connectControls();
    void printPage(QPrinter* printer, PrintMode mode);
    void setPrinterOptions(QPrinter* printer) const;
    double captionInches() const;
    double marginInches() const;
    bool hasCaptionStrip() const;
    QString settingsGroup() const;
    void selectItemWithData(QComboBox* combo, const QVariant& data);

    QList<QPrinterInfo> m_Printers;
    QFont m_Font;
    QImage m_Image;
    QString m_settingsFile;
    QImage m_Logo;
    QLocale m_Locale;
    int m_TimerId = 0;
    PrintPageLayout m_LastLayout;
};
