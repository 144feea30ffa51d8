pub struct SmallVec<A: Array> {
    // The capacity field is used to store the length when the vector is not spilled.
    capacity: usize,
    data: SmallVecData<A>,
}
