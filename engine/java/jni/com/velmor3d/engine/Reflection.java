package com.velmor3d.engine;

import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * Reaches public members by name on behalf of native code, and remembers what it has found. A target that is a
 * {@code Class} stands for that class's static members and constructors.
 */
final class Reflection {
  private static final String CONSTRUCTOR = "<init>";
  private static final Map<Class<?>, Members> MEMBERS = new ConcurrentHashMap<>();

  private Reflection() {}

  /** Uses the app's class loader, which threads attached from native code do not have as their own. */
  static Class<?> findClass(String name) throws ClassNotFoundException {
    return Class.forName(name, true, Reflection.class.getClassLoader());
  }

  static Object call(Object target, String name, Object[] arguments) throws Throwable {
    Members members = membersOf(target);
    Executable chosen = Overloads.choose(members.overloads(name), arguments, target instanceof Class);
    if (chosen == null) {
      throw new NoSuchMethodException(members.type.getName() + "." + name + Overloads.describe(arguments));
    }
    try {
      return chosen instanceof Method
          ? ((Method) chosen).invoke(target, arguments)
          : ((Constructor<?>) chosen).newInstance(arguments);
    } catch (InvocationTargetException wrapper) {
      throw wrapper.getCause();
    }
  }

  static Object get(Object target, String name) throws ReflectiveOperationException {
    return membersOf(target).field(name).get(target);
  }

  static void set(Object target, String name, Object value) throws ReflectiveOperationException {
    membersOf(target).field(name).set(target, value);
  }

  private static Members membersOf(Object target) {
    Class<?> type = target instanceof Class ? (Class<?>) target : target.getClass();
    return MEMBERS.computeIfAbsent(type, Members::new);
  }

  private static final class Members {
    final Class<?> type;
    private final Map<String, Overloads.Candidate[]> overloads = new ConcurrentHashMap<>();
    private final Map<String, Field> fields = new ConcurrentHashMap<>();

    Members(Class<?> type) {
      this.type = type;
    }

    Overloads.Candidate[] overloads(String name) {
      return overloads.computeIfAbsent(name, this::findOverloads);
    }

    Field field(String name) throws NoSuchFieldException {
      Field field = fields.get(name);
      if (field == null) {
        field = type.getField(name);
        if (!isPublic(field.getDeclaringClass())) {
          field.setAccessible(true);
        }
        fields.put(name, field);
      }
      return field;
    }

    private Overloads.Candidate[] findOverloads(String name) {
      boolean constructors = name.equals(CONSTRUCTOR);
      List<Overloads.Candidate> found = new ArrayList<>();
      for (Executable member : constructors ? type.getConstructors() : type.getMethods()) {
        if (constructors || member.getName().equals(name)) {
          found.add(new Overloads.Candidate(callable(member)));
        }
      }
      return found.toArray(new Overloads.Candidate[0]);
    }

    /**
     * A public method of a class that is not public, such as size() of List.of(), is called through the public type
     * that declares it, since the platform's own classes cannot be opened. An app's anonymous classes can.
     */
    private Executable callable(Executable member) {
      if (isPublic(member.getDeclaringClass())) {
        return member;
      }
      Method declaration = Modifier.isStatic(member.getModifiers()) ? null : publicDeclaration(type, member);
      if (declaration != null) {
        return declaration;
      }
      member.setAccessible(true);
      return member;
    }

    private static Method publicDeclaration(Class<?> type, Executable member) {
      try {
        Method method = type.getMethod(member.getName(), member.getParameterTypes());
        if (isPublic(method.getDeclaringClass())) {
          return method;
        }
      } catch (NoSuchMethodException absent) {
        return null;
      }
      List<Class<?>> supertypes = new ArrayList<>(Arrays.asList(type.getInterfaces()));
      if (type.getSuperclass() != null) {
        supertypes.add(type.getSuperclass());
      }
      for (Class<?> supertype : supertypes) {
        Method method = publicDeclaration(supertype, member);
        if (method != null) {
          return method;
        }
      }
      return null;
    }

    private static boolean isPublic(Class<?> type) {
      return Modifier.isPublic(type.getModifiers());
    }
  }
}
