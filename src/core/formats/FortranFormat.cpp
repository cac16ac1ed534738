/*
 * Walks a format once from left to right and returns a text for the first element that stops the
 * read, or an empty one. parse opens the outer parenthesis, parseList runs through the items of
 * one group, and parseItem tells the descriptors apart; groups bring parseList back one level
 * deeper. All of them share the position m_at, and each moves it past what it has accepted, so the
 * next looks at the first unread character. No values are converted here.
 */
#include "core/formats/FortranFormat.h"

#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

bool isDigit(QChar c)
{
    // ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The letters an edit descriptor of the library starts with.
const QString kDescriptorLetters = QStringLiteral("ABDEFGHILOPRSTXZ");

bool isLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

}  // namespace

FortranFormat::FortranFormat(const QString& format, Values values)
    : m_values(values)
{
    // With the blanks gone, "1 2 F 6.0" is parsed as 12F6.0, and no later step has to skip any.
    for (const QChar c : format)
        if (!c.isSpace())
            m_text += c.toUpper();
}

QString FortranFormat::problem(const QString& format, Values values)
{
    const QString upper = format.toUpper();
    if (upper.contains(QLatin1String("FREE")) || upper.contains(QLatin1String("BINARY")))
        return {};
    return FortranFormat(format, values).parse();
}

QString FortranFormat::parse()
{
    if (peek() != QLatin1Char('('))
        return QStringLiteral("it does not begin with \"(\"");
    ++m_at;
    if (const QString problem = parseList(1); !problem.isEmpty())
        return problem;
    // parseDataDescriptor does the counting, in groups as well, so "(10X)" passes parseList and is
    // refused here.
    if (m_dataDescriptors == 0)
        return QStringLiteral("it holds no data edit descriptor");
    return {};
}

// Expects the opening parenthesis to be already consumed and takes the closing one itself, so
// after a group the caller goes on right behind it.
QString FortranFormat::parseList(int depth)
{
    // parseList and parseItem call each other for nested groups, so this bound also limits the
    // depth of the call stack on a text of many "(".
    constexpr int kDeepestGroup = 64;
    if (depth > kDeepestGroup)
        return QStringLiteral("its groups are nested more than %1 deep").arg(kDeepestGroup);
    // True at the start and after a comma, which refuses "(,F5.0)" and "(F5.0,,F5.0)". Commas may
    // be missing: "(F5.0F6.0)" is read as two items.
    bool itemExpected = true;
    while (m_at < m_text.size()) {
        const QChar c = peek();
        if (c == QLatin1Char(')')) {
            ++m_at;
            return {};
        }
        if (c == QLatin1Char(',')) {
            if (itemExpected)
                return QStringLiteral("a comma stands where an edit descriptor is expected");
            ++m_at;
            itemExpected = true;
            continue;
        }
        // Either one separates items by itself, so a comma may follow it but need not.
        if (c == QLatin1Char('/') || c == QLatin1Char(':')) {
            ++m_at;
            itemExpected = false;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++m_at;
            if (const QString problem = parseList(depth + 1); !problem.isEmpty())
                return problem;
        } else if (const QString problem = parseItem(depth); !problem.isEmpty()) {
            return problem;
        }
        itemExpected = false;
    }
    return depth == 1 ? QStringLiteral("it ends before its closing parenthesis")
                      : QStringLiteral("a group of it ends before its closing parenthesis");
}

QString FortranFormat::parseItem(int depth)
{
    const QChar c = peek();
    if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
        return QStringLiteral("a constant string stands in a format of values read");
    if (c == QLatin1Char('$')) {
        ++m_at;
        return {};
    }
    // A leading number is a scale factor before P and a repeat count otherwise; only the scale
    // factor may be signed.
    if (c == QLatin1Char('+') || c == QLatin1Char('-') || isDigit(c)) {
        const bool signedNumber = !isDigit(c);
        if (signedNumber)
            ++m_at;
        int count = 0;
        if (!number(count))
            return QStringLiteral("a sign stands without a number");
        const QChar after = peek();
        // Tested before the checks of sign and zero, since "-2P" and "0P" are valid while "-2F5.0"
        // and "0F5.0" are not.
        if (after == QLatin1Char('P')) {
            ++m_at;
            return {};
        }
        if (signedNumber || count == 0)
            return QStringLiteral("the number %1%2 is neither a repeat count nor a scale factor before P")
                .arg(signedNumber ? QString(c) : QString())
                .arg(count);
        if (after == QLatin1Char('X') || after == QLatin1Char('/')) {
            ++m_at;
            return {};
        }
        if (after == QLatin1Char('H'))
            return QStringLiteral("a constant string (H) stands in a format of values read");
        if (after == QLatin1Char('(')) {
            ++m_at;
            // The count is not multiplied out: a repeated group is parsed once, as its text is the
            // same each time.
            return parseList(depth + 1);
        }
        if (isLetter(after)) {
            const QString pair = m_text.mid(m_at, 2);
            if (pair == QLatin1String("EN") || pair == QLatin1String("ES"))
                return parseDataDescriptor(pair);
            // Mode descriptors take no repeat count. Without this list "3BN" would go on as a B
            // descriptor and be refused for a missing width rather than for the count.
            static const QStringList modes = {"BN", "BZ", "DC", "DP", "DT"};
            if (!modes.contains(pair) && QStringLiteral("IBOZFEDGLA").contains(after))
                return parseDataDescriptor(QString(after));
        }
        // peek gives a null character at the end of the text, as for "(12".
        if (after.isNull())
            return QStringLiteral("it ends after the repeat count %1").arg(count);
        if (!kDescriptorLetters.contains(after))
            return QStringLiteral("%1 is no edit descriptor").arg(after);
        return QStringLiteral("%1 cannot follow the repeat count %2").arg(after).arg(count);
    }
    if (!isLetter(c))
        return QStringLiteral("\"%1\" stands where an edit descriptor is expected").arg(c);
    // The two-letter names come before the single letters; otherwise "EN12.3" would be taken as E
    // and refused for lacking a width.
    const QString pair = m_text.mid(m_at, 2);
    if (pair == QLatin1String("EN") || pair == QLatin1String("ES"))
        return parseDataDescriptor(pair);
    static const QStringList modes = {"BN", "BZ", "DC", "DP", "SP", "SS", "RU", "RD", "RZ", "RN", "RC", "RP"};
    if (modes.contains(pair)) {
        m_at += 2;
        return {};
    }
    if (c == QLatin1Char('T') || c == QLatin1Char('X') || c == QLatin1Char('S'))
        return parsePositionOrMode(c);
    if (QStringLiteral("IBOZFEDGLA").contains(c))
        return parseDataDescriptor(QString(c));
    return kDescriptorLetters.contains(c) ? QStringLiteral("%1 stands where an edit descriptor is expected").arg(c)
                                          : QStringLiteral("%1 is no edit descriptor").arg(c);
}

QString FortranFormat::parsePositionOrMode(QChar letter)
{
    ++m_at;
    // X and S are complete with their letter; SP and SS were already taken as modes by parseItem.
    if (letter != QLatin1Char('T'))
        return {};
    if (atLetter('L') || atLetter('R'))
        ++m_at;
    int column = 0;
    if (!number(column) || column == 0)
        return QStringLiteral("T, TL and TR need a position above 0");
    return {};
}

// Faults of form are reported before a mismatch of kind: "F12" is refused for its missing decimals
// whatever values are read. Counted at once, the descriptor needs no count from its callers.
QString FortranFormat::parseDataDescriptor(const QString& name)
{
    m_at += name.size();
    ++m_dataDescriptors;
    const bool integer = name == QLatin1String("I") || name == QLatin1String("B") || name == QLatin1String("O") ||
                         name == QLatin1String("Z");
    const bool optionalWidth = name == QLatin1String("A") || name == QLatin1String("L");
    int width = 0;
    const bool hasWidth = number(width);
    if (!hasWidth && !optionalWidth)
        return QStringLiteral("%1 needs a width").arg(name);
    if (hasWidth && width == 0)
        return QStringLiteral("%1 has a width of 0, which reads nothing").arg(name);
    if (!optionalWidth) {
        const bool hasDecimals = peek() == QLatin1Char('.');
        if (!hasDecimals && !integer)
            return QStringLiteral("%1 needs the digits after its decimal point (%1w.d)").arg(name);
        if (hasDecimals) {
            ++m_at;
            int decimals = 0;
            if (!number(decimals))
                return QStringLiteral("%1 needs a number after its decimal point").arg(name);
        }
        const bool exponentAllowed = name != QLatin1String("F") && name != QLatin1String("D") && !integer;
        if (exponentAllowed && atLetter('E')) {
            ++m_at;
            int exponent = 0;
            if (!number(exponent) || exponent == 0)
                return QStringLiteral("%1 needs the width of its exponent after E").arg(name);
        }
    }
    if (optionalWidth || name == QLatin1String("B") || name == QLatin1String("O") || name == QLatin1String("Z"))
        return QStringLiteral("%1 reads no decimal values, and the import reads no others").arg(name);
    if (name == QLatin1String("I") && m_values == Values::Reals)
        return QStringLiteral("I reads whole numbers, and the array's values are reals");
    if (name != QLatin1String("I") && name != QLatin1String("G") && m_values == Values::WholeNumbers)
        return QStringLiteral("%1 reads reals, and the array's values are whole numbers").arg(name);
    return {};
}

// Returns false and sets value to 0 when no digit stands at m_at, which leaves the position
// unchanged.
bool FortranFormat::number(int& value)
{
    const int start = m_at;
    long long read = 0;
    while (m_at < m_text.size() && isDigit(m_text.at(m_at))) {
        // Capped after each digit, so a number of any length ends at INT_MAX and neither the
        // product nor the cast to int overflows.
        read = std::min<long long>(read * 10 + m_text.at(m_at).digitValue(), INT_MAX);
        ++m_at;
    }
    value = int(read);
    return m_at > start;
}

bool FortranFormat::atLetter(char letter) const
{
    // False at the end of the text, where peek gives a null character.
    return peek() == QLatin1Char(letter);
}
