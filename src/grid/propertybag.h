#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace velmora {

// The settings a reusable control keeps with its host's saved design: values by key. A missing
// key reads as the control's default, and a value equal to its default is not written.
using PropertyBag = QHash<QString, QVariant>;

template <typename T>
T ReadProperty(const PropertyBag &bag, const QString &key, const T &fallback)
{
    auto it = bag.constFind(key);
    return it == bag.constEnd() ? fallback : it->value<T>();
}

template <typename T>
void WriteProperty(PropertyBag &bag, const QString &key, const T &value, const T &fallback)
{
    if (value == fallback)
        bag.remove(key);
    else
        bag.insert(key, QVariant::fromValue(value));
}

} // namespace velmora
