#include "core/formats/PestNames.h"

#include "core/text/TextFunctions.h"

#include <QRegularExpression>
#include <QStringList>

namespace PestNames {

namespace {

bool isNameCharacter(QChar c)
{
    const ushort code = c.unicode();
    return code > 0x20 && code < 0x7f && !QByteArrayLiteral("!#\"'(),*=&").contains(char(code));
}

bool isNumber(QString text)
{
    // Fortran writes a double's exponent with "d".
    text.replace(QLatin1Char('d'), QLatin1Char('e'), Qt::CaseInsensitive);
    bool number = false;
    text.toDouble(&number);
    return number;
}

// "log(name)" as its name, or the word itself.
Equation::Term termOf(const QString& word)
{
    static const QRegularExpression logarithm(QStringLiteral("^log\\((.*)\\)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = logarithm.match(word);
    return match.hasMatch() ? Equation::Term{match.captured(1), true} : Equation::Term{word, false};
}

QString quoted(const QString& word)
{
    return QLatin1Char('"') + word + QLatin1Char('"');
}

// The terms between the label and "=": "factor * name", then ("+" or "-", "factor * name")...
QString readTerms(const QStringList& words, Equation& equation)
{
    int i = 0;
    while (i < words.size()) {
        if (i > 0) {
            if (words[i] != QLatin1String("+") && words[i] != QLatin1String("-"))
                return QStringLiteral("%1 stands where PEST reads \"+\" or \"-\"").arg(quoted(words[i]));
            ++i;
        }
        const QString incomplete = QStringLiteral("a term is incomplete: PEST reads \"factor * name\"");
        if (i >= words.size())
            return incomplete;
        if (!isNumber(words[i]))
            return QStringLiteral("%1 is no factor of a term").arg(quoted(words[i]));
        if (i + 1 < words.size() && words[i + 1] != QLatin1String("*"))
            return QStringLiteral("%1 stands where PEST reads \"*\"").arg(quoted(words[i + 1]));
        if (i + 2 >= words.size())
            return incomplete;
        const Equation::Term term = termOf(words[i + 2]);
        const QString problem = nameProblem(term.parameter);
        if (!problem.isEmpty())
            return QStringLiteral("the parameter %1: %2").arg(quoted(term.parameter), problem);
        equation.terms << term;
        i += 3;
    }
    return equation.terms.isEmpty() ? QStringLiteral("it has no term") : QString();
}

}  // namespace

QString nameProblem(const QString& name, int most)
{
    if (name.isEmpty())
        return QStringLiteral("it is empty");
    for (const QChar c : name)
        if (!isNameCharacter(c))
            return QStringLiteral("PEST would not read it as one name (a blank, a control character, a letter outside "
                                  "ASCII or one of ! # \" ' ( ) , * = &)");
    if (name.size() > most)
        return QStringLiteral("it is longer than the %1 characters PEST takes").arg(most);
    return QString();
}

QString lineProblem(const QString& text)
{
    for (const QChar c : text)
        if (breaksLine(c))
            return QStringLiteral("it holds a character that ends a line or another control character");
    return QString();
}

Equation readEquation(const QString& text)
{
    Equation equation;
    equation.problem = lineProblem(text);
    if (!equation.problem.isEmpty())
        return equation;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int equals = words.indexOf(QStringLiteral("="));
    if (equals < 0 || words.size() - equals != 4) {
        equation.problem = QStringLiteral("PEST reads \"label terms = value weight group\"");
        return equation;
    }
    equation.label = words.first();
    equation.group = words.last();
    if (const QString problem = nameProblem(equation.label, kMostObservationNameLength); !problem.isEmpty())
        equation.problem = QStringLiteral("its label %1: %2").arg(quoted(equation.label), problem);
    else if (const QString terms = readTerms(words.mid(1, equals - 1), equation); !terms.isEmpty())
        equation.problem = terms;
    else if (!isNumber(words[equals + 1]) || !isNumber(words[equals + 2]))
        equation.problem = QStringLiteral("its value and weight are not numbers");
    else if (const QString group = nameProblem(equation.group); !group.isEmpty())
        equation.problem = QStringLiteral("its group %1: %2").arg(quoted(equation.group), group);
    return equation;
}

QString storedEquationProblem(const QString& text)
{
    if (const QString problem = lineProblem(text); !problem.isEmpty())
        return problem;
    const QString label = text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (label.isEmpty())
        return QString();
    const QString problem = nameProblem(label, kMostObservationNameLength);
    return problem.isEmpty() ? QString() : QStringLiteral("its label %1: %2").arg(quoted(label), problem);
}

}  // namespace PestNames
