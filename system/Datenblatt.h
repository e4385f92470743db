#pragma once

#include <string>

// The data sheets of the route locations that the system map shows: a planet's heading,
// population, temperature, atmosphere and description, a navigation point's name and what lies there.
namespace datenblatt {

// The sheet of a location, its lines joined by CR LF (none after the last); the empty text for a
// name that is no route location.
std::string fuer(const std::string& ort);

} // namespace datenblatt
