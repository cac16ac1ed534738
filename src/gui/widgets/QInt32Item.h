#pragma once

#include <QTableWidgetItem>

// Check-box table item holding 0 (unchecked) or 1 (checked), with a display text for each state.
class QInt32Item : public QTableWidgetItem
{
public:
    explicit QInt32Item(int value, const QString& checkedText = QString(),
                        const QString& uncheckedText = QString());
    ~QInt32Item() override;

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

    int value() const { return m_nValue; }

private:
    QString m_CheckedText;
    QString m_UncheckedText;
    int m_nValue;
};
