package com.velmor3d.engine;

import java.lang.reflect.Executable;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.List;
import java.util.StringJoiner;

/** Picks among methods of one name much as the compiler would, taking each boxed argument for its primitive. */
final class Overloads {
  /** Numbers first, each of which widens to those after it. */
  private static final List<Class<?>> PRIMITIVES = Arrays.asList(
      byte.class, short.class, int.class, long.class, float.class, double.class, boolean.class, char.class);
  private static final List<Class<?>> BOXES = Arrays.asList(
      Byte.class, Short.class, Integer.class, Long.class, Float.class, Double.class, Boolean.class, Character.class);
  private static final int NUMBER_COUNT = 6;

  /** Boxing is the last resort: it costs more than any widening. */
  private static final int REFERENCE_COST = NUMBER_COUNT;
  private static final int NO_FIT = Integer.MAX_VALUE;

  static final class Candidate {
    final Executable member;
    final Class<?>[] parameters;
    final boolean needsInstance;

    Candidate(Executable member) {
      this.member = member;
      parameters = member.getParameterTypes();
      needsInstance = member instanceof Method && !Modifier.isStatic(member.getModifiers());
    }
  }

  private Overloads() {}

  /** The best fit, or null when none takes these arguments. */
  static Executable choose(Candidate[] candidates, Object[] arguments, boolean withoutInstance) {
    Candidate best = null;
    int bestCost = NO_FIT;
    for (Candidate candidate : candidates) {
      int cost = withoutInstance && candidate.needsInstance ? NO_FIT : cost(candidate.parameters, arguments);
      if (cost < bestCost || (cost == bestCost && best != null && isMoreSpecific(candidate, best))) {
        best = candidate;
        bestCost = cost;
      }
    }
    return best == null ? null : best.member;
  }

  static String describe(Object[] arguments) {
    StringJoiner types = new StringJoiner(", ", "(", ")");
    for (Object argument : arguments) {
      types.add(argument == null ? "null" : argument.getClass().getSimpleName());
    }
    return types.toString();
  }

  private static int cost(Class<?>[] parameters, Object[] arguments) {
    if (parameters.length != arguments.length) {
      return NO_FIT;
    }
    int total = 0;
    for (int i = 0; i < parameters.length; i++) {
      int cost = cost(parameters[i], arguments[i]);
      if (cost == NO_FIT) {
        return NO_FIT;
      }
      total += cost;
    }
    return total;
  }

  private static int cost(Class<?> parameter, Object argument) {
    if (!parameter.isPrimitive()) {
      return argument == null || parameter.isInstance(argument) ? REFERENCE_COST : NO_FIT;
    }
    int given = argument == null ? -1 : BOXES.indexOf(argument.getClass());
    int wanted = PRIMITIVES.indexOf(parameter);
    boolean widens = given >= 0 && given < wanted && wanted < NUMBER_COUNT;
    return given == wanted || widens ? wanted - given : NO_FIT;
  }

  private static boolean isMoreSpecific(Candidate candidate, Candidate other) {
    for (int i = 0; i < candidate.parameters.length; i++) {
      if (!other.parameters[i].isAssignableFrom(candidate.parameters[i])) {
        return false;
      }
    }
    return true;
  }
}
