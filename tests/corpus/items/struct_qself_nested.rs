struct Projected<T: Trait> {
    deep: <<T as Trait>::Assoc as Other>::Output,
    plain: T::Assoc,
    bare: <T>::Target,
}
