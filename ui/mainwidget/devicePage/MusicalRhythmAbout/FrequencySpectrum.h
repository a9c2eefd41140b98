// A spectrum from the analysis: per bin its centre frequency, an amplitude scaled to 0..1 and
// whether the scaled value was clipped. A shared value type; copies are cheap until written.
#pragma once

#include <QMetaType>
#include <QVector>

class FrequencySpectrum {
public:
    struct Element {
        double frequency = 0.0;
        double amplitude = 0.0;
        double phase = 0.0;  // not computed
        bool clipped = false;
    };

    FrequencySpectrum() = default;
    explicit FrequencySpectrum(int numPoints) : m_elements(numPoints) {}

    int count() const { return m_elements.size(); }
    Element& operator[](int index) { return m_elements[index]; }
    const Element& operator[](int index) const { return m_elements[index]; }
    QVector<Element>::const_iterator begin() const { return m_elements.cbegin(); }
    QVector<Element>::const_iterator end() const { return m_elements.cend(); }

private:
    QVector<Element> m_elements;
};

Q_DECLARE_METATYPE(FrequencySpectrum)
