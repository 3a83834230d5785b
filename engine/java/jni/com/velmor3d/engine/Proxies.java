package com.velmor3d.engine;

import java.lang.ref.PhantomReference;
import java.lang.ref.ReferenceQueue;
import java.lang.reflect.Array;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.Collections;
import java.util.HashSet;
import java.util.Set;

/** Makes the objects through which Java calls native handlers, and frees the handlers of those that Java drops. */
final class Proxies {
  private static final ReferenceQueue<Forwarder> COLLECTED = new ReferenceQueue<>();
  /** A reference is queued only while it is reachable itself. */
  private static final Set<Lease> LEASES = Collections.synchronizedSet(new HashSet<Lease>());

  private Proxies() {}

  static Object create(String interfaceName, long id) throws ClassNotFoundException {
    // Sweeping here bounds what is left over without a thread that would have to be stopped.
    releaseCollected();

    Class<?> type = Reflection.findClass(interfaceName);
    Forwarder forwarder = new Forwarder(id);
    Object proxy = Proxy.newProxyInstance(Proxies.class.getClassLoader(), new Class<?>[] {type}, forwarder);
    LEASES.add(new Lease(forwarder));
    return proxy;
  }

  private static void releaseCollected() {
    Lease lease;
    while ((lease = (Lease) COLLECTED.poll()) != null) {
      LEASES.remove(lease);
      release(lease.id);
    }
  }

  /** Takes the forwarder only to keep it from being collected before its handler has been found. */
  private static native Object call(Object forwarder, long id, String method, Object[] arguments);

  private static native void release(long id);

  private static final class Lease extends PhantomReference<Forwarder> {
    final long id;

    Lease(Forwarder forwarder) {
      super(forwarder, COLLECTED);
      id = forwarder.id;
    }
  }

  private static final class Forwarder implements InvocationHandler {
    final long id;

    Forwarder(long id) {
      this.id = id;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) {
      if (method.getDeclaringClass() == Object.class) {
        return answerByIdentity(proxy, method.getName(), arguments);
      }
      Object result = call(this, id, method.getName(), arguments);
      return result != null ? result : defaultValue(method.getReturnType());
    }

    private Object answerByIdentity(Object proxy, String method, Object[] arguments) {
      switch (method) {
        case "equals":
          return proxy == arguments[0];
        case "hashCode":
          return System.identityHashCode(proxy);
        default:
          return "native proxy " + id;
      }
    }

    private static Object defaultValue(Class<?> type) {
      return type.isPrimitive() && type != void.class ? Array.get(Array.newInstance(type, 1), 0) : null;
    }
  }
}
